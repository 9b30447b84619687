#pragma once

class PMString;

// The path of this plug-in's module file as the session's plug-in list knows it. No plug-in list, or a
// list that does not know the plug-in, is a programming error.
void GetPlugInFilePath(PMString& oPath);
