#pragma once

#include <functional>

class KaldeApplication;
class TFrmPrincipalKALDE;

/// The program from the main window's creation to the end of its last run:
/// start-up, the main loop, and an orderly end also when the system asks
/// for it (SIGTERM, Ctrl+C, the terminal closing): every run is asked to
/// stop and waited for, then the windows and connections close. `aoMostrar`
/// runs once the main window is shown. Returns the program's exit status.
int executarPrograma(KaldeApplication &app, const std::function<void(TFrmPrincipalKALDE &)> &aoMostrar = {});
