#pragma once
// Starting without a display. The toolkit would end in an abort of its own,
// with advice to reinstall; the program says in one line what it needs and
// exits with status 1 instead.
namespace display {

// Call just before the application object is made, and leave with
// endStartGuard() once it exists: in between, a failure to open the display
// is reported as "<program> needs a graphical display ..." on standard error.
void beginStartGuard(const char* program);
void endStartGuard();

} // namespace display
