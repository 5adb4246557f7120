#pragma once

// One HDMI camera, "KOLM_SIGNAL.1", on input 1 of the hall matrix "KOLM_MATRIX.1", as SQL rows of Resource.db
// for the wall tests over a stored installation.
inline constexpr const char* kHallCameraSql = R"(
INSERT INTO KOLM_SIGNAL (OID, NAME, OUTPUT, MODEL) VALUES ('KOLM_SIGNAL.1', 'Camera', 'HDMI', 'CamA');
INSERT INTO KOLM_MATRIX (OID, NAME, MODEL, CTRLSTRING, GROUPID) VALUES
    ('KOLM_MATRIX.1', 'Hall matrix', 'GenMatrix', '', 'KOLM_MATRIX.ROOT.ID');
INSERT INTO INCHANNELPORT (OID, CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL, OUTPUT) VALUES
    ('KOLM_MATRIX.1', 1, 'KOLM_SIGNAL.1', 'KOLM_SIGNAL', -1, 'HDMI');
)";
