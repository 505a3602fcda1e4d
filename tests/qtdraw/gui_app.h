// One QGuiApplication for the drawing tests (fonts need it), made on first use.
#pragma once

namespace kenmo::testing {

void ensureGuiApplication();

}  // namespace kenmo::testing
