// Runs a dialog, or the whole program through its WinMain, with a driver body once the dialog is
// up. Written over the class library alone, for every back end.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/platform/afxwin.h"
#include "dialog_driver.h"

inline INT_PTR RunModal(CDialog& dialog, DriverBody body) {
    const auto ran = OnNextDialog(std::move(body));
    const INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(*ran) << "the dialog did not open";
    return result;
}

// Starts the program as the process entry would, and runs the body once its dialog is up.
inline int RunProgram(DriverBody body, std::u16string commandLine = u"") {
    const auto ran = OnNextDialog(std::move(body));
    const int status = WinMain(nullptr, nullptr, commandLine.data(), SW_SHOWNORMAL);
    EXPECT_TRUE(*ran) << "the program's dialog did not open";
    return status;
}
