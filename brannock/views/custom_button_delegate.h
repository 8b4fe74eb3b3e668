// What a hover button tells its delegate; a delegate implements both messages.

#pragma once

namespace brannock {

class CustomButton;

class CustomButtonDelegate {
public:
    virtual ~CustomButtonDelegate() = default;
    virtual void customButtonMouseEntered(CustomButton* button) = 0;
    virtual void customButtonMouseExited(CustomButton* button) = 0;
};

}  // namespace brannock
