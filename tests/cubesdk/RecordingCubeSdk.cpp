/*
 * Wires the listed entries of the recording table to Record, so each call appends its name to
 * calls and returns the current answer. Record goes through Script, so a test can overwrite any
 * one entry afterwards with its own body.
 */
#include "RecordingCubeSdk.h"

// Each installed entry captures this, which is why copying is deleted: a copied table would record
// into the original object.
RecordingCubeSdk::RecordingCubeSdk()
{
    // Every name string matches its entry, so calls read as the entry names a caller would see.
    Record(table.InitCubeSDK, "InitCubeSDK");
    Record(table.UninitCubeSDK, "UninitCubeSDK");
    Record(table.BeginCubeBatch, "BeginCubeBatch");
    Record(table.CommitCubeBatch, "CommitCubeBatch");
    Record(table.MarrowQuery, "MarrowQuery");
    Record(table.MarrowQueryBySystem, "MarrowQueryBySystem");
    Record(table.GetCubeModelList, "GetCubeModelList");
    Record(table.CreateCubeWall, "CreateCubeWall");
    Record(table.DestroyCubeWall, "DestroyCubeWall");
    Record(table.GetCubeChannels, "GetCubeChannels");
    Record(table.SetWndPosition, "SetWndPosition");
    Record(table.MoveLspWnd, "MoveLspWnd");
    Record(table.CloseLspWnd, "CloseLspWnd");
    Record(table.CloseAllLspWnd, "CloseAllLspWnd");
    Record(table.GetChannelParamList, "GetChannelParamList");
    Record(table.SetChannelParam, "SetChannelParam");
    Record(table.GetChannelParam, "GetChannelParam");
    Record(table.LoadChannelParam, "LoadChannelParam");
    Record(table.GetCubeOperationNames, "GetCubeOperationNames");
    Record(table.GetCubePropertyUI, "GetCubePropertyUI");
    Record(table.RunCubeOperationList, "RunCubeOperationList");
    Record(table.RunCubeOperation, "RunCubeOperation");
    Record(table.SwitchInner, "SwitchInner");
    Record(table.SwitchLoop, "SwitchLoop");
    Record(table.ReleaseInner, "ReleaseInner");
    Record(table.ReleaseLoop, "ReleaseLoop");
    Record(table.SetEventCallback, "SetEventCallback");
    Record(table.WinImageCommand, "WinImageCommand");
    Record(table.SetQYRLoopConfiguration, "SetQYRLoopConfiguration");
    Record(table.SetSignal, "SetSignal");
    Record(table.GetSignalResolution, "GetSignalResolution");
    Record(table.GetSDKConfig, "GetSDKConfig");
    Record(table.SetSDKConfig, "SetSDKConfig");
}
