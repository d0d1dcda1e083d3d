#pragma once

// The operating system the application runs on. A few rows of the pages exist only on Windows or only
// on desktop systems; tests set the system of their run so that both forms are drawn on any machine.
enum class HostPlatform { windows, macos, gnuLinux, android, ios };

[[nodiscard]] bool isDesktopPlatform(HostPlatform platform);

// The system set for this run, else the one the program runs on.
[[nodiscard]] HostPlatform hostPlatform();
// Makes every later `hostPlatform()` of this application context answer `platform`.
void setHostPlatform(HostPlatform platform);
