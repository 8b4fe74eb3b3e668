// What an image drop view tells its delegate (the actor photo, participant photo and call-sheet
// logo views of the application).

#pragma once

namespace brannock {

class DropImageView;

class DropImageViewDelegate {
public:
    virtual ~DropImageViewDelegate() = default;
    // After each accepted drop: droppedImage() is none exactly when text was dropped.
    virtual void dropImageViewDropComplete(DropImageView* view) = 0;
    // On a double click: the delegate asks the user and removes the image.
    virtual void dropImageViewWantsToClearImage(DropImageView* view) = 0;
};

}  // namespace brannock
