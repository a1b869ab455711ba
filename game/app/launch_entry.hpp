#pragma once

// The launch entry the platform shell calls once: it stands in for the Android native entry, ignores its
// two opaque arguments (the shell's native-interface environment and calling object), writes its one log
// line and creates the application object, which registers itself as engine::Application::instance().
void launch_entry(void* env, void* thiz);
