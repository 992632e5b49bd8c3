#pragma once

#include <memory>

class QGuiApplication;

// The Qt application that the companion's drawing commands (print, archive) need for fonts and the PDF writer. Without
// a display it runs on the offscreen platform; Qt's notes about its surroundings stay out of the output, its errors
// do not. Empty when an application already exists (tests).
std::unique_ptr<QGuiApplication> QtAnwendungStarten();
