/*
 * Defines a stored-values implementation whose ReadWrite reads a stream of tagged values and keeps
 * none of them, and registers it for the fuzz targets. The stream is a series of int16 kinds, each
 * followed by one value of that kind. It ends at kEnd or when the stream stops reading. An unknown
 * kind sets the damaged-stream error. Define registers the implementation with a persist hook that
 * forwards to ReadWrite, then defines a widget class that pairs it with the host's view, subject
 * and widget parent.
 */
#include "fuzz/support/StoredValuesReader.h"

#include "runtime/HostWidgetClasses.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/observer/HostSubject.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/observer/ISubject.h"
#include "sdk/stream/IPMStream.h"
#include "sdk/text/PMString.h"
#include "sdk/text/WideString.h"
#include "sdk/time/IDTime.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IWidgetParent.h"

namespace fuzz {

namespace {

// Reads one value of the kind into a local, as a reader that keeps nothing of it; false for no kind known.
bool ReadValue(IPMStream& stream, int16 kind) {
    // Each case reads into a local that starts with a set value and then drops it, so the kind
    // alone decides how much of the stream is consumed.
    switch (kind) {
    case StoredValuesReader::kFlag: {
        bool16 flag = kFalse;
        stream.XferBool(flag);
        return true;
    }
    case StoredValuesReader::kInt16: {
        int16 word = 0;
        stream.XferInt16(word);
        return true;
    }
    case StoredValuesReader::kInt32: {
        int32 word = 0;
        stream.XferInt32(word);
        return true;
    }
    case StoredValuesReader::kUint32: {
        uint32 word = 0;
        stream.XferInt32(word);
        return true;
    }
    case StoredValuesReader::kReal: {
        double real = 0.0;
        stream.XferReal(real);
        return true;
    }
    case StoredValuesReader::kString: {
        PMString text;
        text.ReadWrite(&stream);
        return true;
    }
    case StoredValuesReader::kPlatformString: {
        PMString text;
        text.ReadPlatformWriteUnicode(&stream, 0, kTrue);
        return true;
    }
    case StoredValuesReader::kWideString: {
        WideString text;
        text.ReadWrite(&stream);
        return true;
    }
    case StoredValuesReader::kRect: {
        PMRect rect;
        rect.ReadWrite(&stream);
        return true;
    }
    case StoredValuesReader::kTime: {
        IDTime time;
        time.ReadWrite(&stream);
        return true;
    }
    case StoredValuesReader::kReference: {
        UID uid = kInvalidUID;
        stream.XferReference(uid);
        return true;
    }
    case StoredValuesReader::kPlugInID: {
        PluginID id;
        stream.XferID(id);
        return true;
    }
    // An unknown kind consumes nothing past its tag; the caller stops at this answer.
    default:
        return false;
    }
}

} // namespace

void StoredValuesReader::ReadWrite(IPMStream* stream, ImplementationID /*implementation*/) {
    while (stream->IsGood()) {
        // The kind starts as kEnd, so a read that fills nothing in is treated as the end marker.
        int16 kind = kEnd;
        stream->XferInt16(kind);
        // A kind cut short by the stream's end ends the read quietly, as an explicit kEnd does,
        // with no error code set.
        if (!stream->IsGood() || kind == kEnd)
            return;
        if (!ReadValue(*stream, kind)) {
            // Only an unknown kind sets the global error; ReadFrom collects that error and clears
            // it.
            ErrorUtils::PMSetGlobalErrorCode(kDamagedStreamError);
            return;
        }
    }
}

void StoredValuesReader::Define(host::ObjectModel& objects) {
    host::FactoryRecord record =
        host::HostImplementationRecord<StoredValuesReader, IStoredValues>(kImplementationID);
    // The cast back holds because the record is built for StoredValuesReader.
    record.persist = [](IPMUnknown* object, IPMStream* stream, ImplementationID implementation) {
        static_cast<StoredValuesReader*>(object)->ReadWrite(stream, implementation);
    };
    objects.RegisterImplementation(record);
    // The class uses the host's own view, subject and widget parent implementations, so it acts as
    // an ordinary widget that also carries the stored values.
    objects.DefineClass(kWidgetClass, "stored values widget",
                        {{IControlView::kDefaultIID, host::kHostControlViewImpl},
                         {ISubject::kDefaultIID, host::kHostSubjectImpl},
                         {IWidgetParent::kDefaultIID, host::kHostWidgetParentImpl},
                         {IStoredValues::kDefaultIID, kImplementationID}});
}

} // namespace fuzz
