#pragma once

#include <memory>
#include <string>

class QGuiApplication;
class QString;

// The Qt application that the companion's drawing commands (print, archive) need for fonts and the PDF writer. Without
// a display it runs on the offscreen platform; Qt's notes about its surroundings stay out of the output, its errors
// do not. Empty when an application already exists (tests).
std::unique_ptr<QGuiApplication> QtAnwendungStarten();

// A file name of the command line as Qt takes it: UTF-8 on Windows (the companion reads its arguments as wide text), in
// the file system's encoding elsewhere.
QString Dateiname(const std::string& text);
