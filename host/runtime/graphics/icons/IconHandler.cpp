/*
 * Loads an icon art object either from a plug-in resource, through ResourceArt, or from an image
 * file whose header gives its size. Both paths hand their result to Hold, and a file that cannot
 * be opened or read holds nothing.
 */
#include "sdk/graphics/IconHandler.h"

#include "runtime/graphics/icons/ResourceArt.h"
#include "sdk/files/StreamUtil.h"
#include "sdk/graphics/ImageReader.h"

bool16 IconHandler::SetRsrc(PluginID plugin, uint32 resourceID, bool16 hostPicksThemeVariant,
                            bool16 hostPicksScaleVariant, PMReal smallestScale, PMReal largestScale) {
    Hold(host::ResourceArt(host::IconResource::Kind::kIcon, plugin, resourceID, hostPicksThemeVariant,
                           hostPicksScaleVariant, smallestScale, largestScale));
    // The result is whatever Hold leaves loaded, so a missing resource or a requested variant
    // returns false.
    return IsLoaded();
}

bool16 IconHandler::SetFile(const IDFile& file, PMReal smallestScale, PMReal largestScale) {
    std::unique_ptr<IPMStream> stream = StreamUtil::CreateFileStreamRead(file);
    ImageReader reader;
    // Only the header is read: width and height come from the open reader, and no pixels are
    // decoded.
    if (!stream || !reader.Open(stream.get())) {
        Hold(std::nullopt);
        return kFalse;
    }
    HostArt art;
    art.source = HostArt::Source::kIconFile;
    art.file = file.GetTString();
    art.width = reader.GetAttribute(kImageAttrWidth);
    art.height = reader.GetAttribute(kImageAttrHeight);
    art.firstScale = smallestScale;
    art.secondScale = largestScale;
    Hold(art);
    return kTrue;
}
