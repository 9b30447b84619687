#pragma once

class PMString;
class SCPath;

// The folders of the plug-in's files: checked or made along a path, and the plug-in's own module file.

// Checks (create false) that the folder of the path exists, or creates (create true) every folder of the
// path below its first one, which is a drive, a network share or a relative first folder; the text after
// the last separator is taken for a file name and never created. A failure throws SCFileFI: code 258 for
// an empty path or a missing folder, else the Windows error of the folder that could not be made.
void CreateFolderPath(const SCPath& iPath, bool iCreate);

// True when the path is not empty and its folder exists. Never throws.
bool IsUsablePath(const SCPath& iPath);

// The path of this plug-in's module file as the session's plug-in list knows it. No plug-in list, or a
// list that does not know the plug-in, is a programming error.
void GetPlugInFilePath(PMString& oPath);
