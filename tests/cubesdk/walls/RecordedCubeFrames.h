/*
 * Points the application's work path at a temporary folder, writes a Config.INI there with
 * bRecord=1 and starts the communication recorder, so calls made while the object lives are logged
 * into that folder. The destructor resets the recorder and then puts the former path back. Lines
 * reads back every file whose name starts with cubecode.
 */
#pragma once

#include "core/options/AppEnvironment.h"
#include "cubesdk/links/CommRecorder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// The cube communication log switched on in a temporary work path while the object lives.
class RecordedCubeFrames {
public:
    // The former path is taken before it is replaced, and the config file is written before the
    // recorder is started.
    RecordedCubeFrames() : previousWorkPath_(AppEnvironment().workPath)
    {
        AppEnvironment().workPath = dir_.Folder();
        WriteFileBytes(dir_.File("Config.INI"), "[cfg]\r\nbRecord=1\r\n");
        EXPECT_TRUE(StartCommRecorder());
    }

    ~RecordedCubeFrames()
    {
        // The recorder is reset while the temporary folder still exists; dir_ is destroyed only
        // after this body runs.
        ResetCommRecorder();
        AppEnvironment().workPath = previousWorkPath_;
    }

    // A copy would restore the work path twice and share one folder.
    RecordedCubeFrames(const RecordedCubeFrames&) = delete;
    RecordedCubeFrames& operator=(const RecordedCubeFrames&) = delete;

    // The lines of the day's log so far.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            // Other files in the folder, Config.INI among them, are skipped.
            if (!entry.path().filename().string().starts_with("cubecode"))
                continue;
            std::istringstream text(ReadFileBytes(entry.path().string()));
            for (std::string line; std::getline(text, line);)
                lines.push_back(line);
        }
        return lines;
    }

private:
    TempDir dir_;
    std::string previousWorkPath_;
};
