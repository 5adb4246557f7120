#pragma once

#include <QIcon>
#include <QPixmap>

#include <memory>
#include <vector>

// The shared 16x16 resource images of the views, the picker and the wall windows: image i shows bitmap 204 + i.
inline constexpr int FIRST_RESOURCE_BITMAP = 204;
inline constexpr int RESOURCE_IMAGE_COUNT = 19;

class CResourceImageList {
public:
    // Draws the bitmaps 204 to 222 in order.
    CResourceImageList();

    int Count() const { return static_cast<int>(bitmaps_.size()); }
    // Empty for an index outside the list.
    QIcon Icon(int index) const;
    QPixmap Bitmap(int index) const;

private:
    std::vector<QPixmap> bitmaps_;
};

using RESOURCE_IMAGE_LIST_PTR = std::shared_ptr<const CResourceImageList>;

// The process's list: built by the start-up before the main frame, dropped after the message loop; views keep
// their own reference, so the list outlives every view that shows it.
RESOURCE_IMAGE_LIST_PTR& SharedResourceImageList();
