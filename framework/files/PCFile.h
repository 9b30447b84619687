#pragma once

#include "sdk/files/IDFile.h"
#include "sdk/stream/IPMStream.h"
#include "sdk/text/PMString.h"
#include "sdk/time/IDTime.h"
#include "win/WinTypes.h"

#include <memory>

class SCPath;
class WideString;

// A file of the plug-ins: the host's IDFile with the usual operations. Failed operations throw SCFileFI
// with the Windows error of the failed call (258 for a missing file or folder); using a file object that
// names no file is a programming error.
class PCFile {
public:
    // Names the file only when the path's folder exists; the object counts as specified in any case.
    explicit PCFile(const PMString& iPath);
    virtual ~PCFile() = default;
    PCFile(const PCFile&) = default;
    PCFile& operator=(const PCFile&) = default;

    virtual void ClearSpecified();
    virtual const IDFile& GetIDFile() const;
    virtual bool IsSpecified() const;
    virtual void SetPath(const WideString& iPath, bool iForce);
    // Without force, a path whose folder does not exist leaves the object specified but naming no file.
    virtual void SetPath(const PMString& iPath, bool iForce);
    virtual void SetIDFile(const IDFile& iFile);

    // Copies the file into the folder under the name, or under its own name; an existing target is
    // overwritten.
    virtual void CopyTo(const SCPath& iFolder, const PMString& iName);
    virtual void CopyTo(const SCPath& iFolder, const PMString* iNameP);
    // The same into the folder that another file object names; this file must exist.
    virtual void CopyToFile(const PCFile& iFolder, const PMString* iNameP);
    // A file that is not there is no error.
    virtual void Delete();
    virtual bool Exists() const;
    // The path text, untranslatable.
    virtual PMString GetPath() const;
    // Whether the file could be opened for reading and writing with no sharing now.
    virtual bool CanOpenReadWrite() const;
    // Also true when the attributes cannot be read.
    virtual bool IsReadOnly() const;
    // Moves the file into the folder under its own name; the object keeps naming the old place.
    virtual void MoveTo(const SCPath& iFolder);
    virtual void MoveTo(const PCFile& iFolder);
    // Renames the file within its folder and names the renamed file. The new name is a name, not a path.
    virtual void Rename(const PMString& iNewName);
    virtual void AssertSpecified() const;
    // The caller owns the stream; null when the file cannot be opened so.
    virtual std::unique_ptr<IPMStream> CreateWriteStream(uint32 iMode);
    virtual std::unique_ptr<IPMStream> CreateReadStream(uint32 iMode);
    virtual uint32 GetSize(int16 iDataFork) const;
    // No time (0 ticks) when the file cannot be found.
    virtual IDTime GetModificationTime() const;
    // Sets the modification time to now; false when the file cannot be found or is read-only.
    virtual bool Touch();

private:
    // The file that the path names; without force none when the path's folder does not exist.
    void AssignPath(const PMString& iPath, bool iForce);
    // Where this file goes in the folder: under the name given, else under its own name.
    SCPath TargetIn(const SCPath& iFolder, const PMString* iNameP) const;
    const WCHAR* WindowsPath() const { return mIDFile.GetTString().c_str(); }

    IDFile mIDFile;
    bool mSpecified = true;
};
