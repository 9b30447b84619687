#pragma once

class IControlView;

// How the user interface looks to a view: dark or bright, and the view's scale factor.
struct SCUILook {
    bool dark = false;
    float viewScale = 1.0f;
};

SCUILook GetUILook(const IControlView* iViewP);
