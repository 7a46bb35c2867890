// The open modal windows of the program and the closes that wait for them:
// what the rest of the window code asks of modality, below the keyboard's
// rule (platform/windows/activation.h) and the modal windows themselves
// (platform/windows/modal.h), which alone open and end them.
#pragma once

class QWidget;

namespace modal {

// A modal window of the program is open.
bool open();

// A close or a deferred deletion of the window waits for the open modals.
bool waits(const QWidget* window);
// Its deferred deletion waits: a new window may have taken its name.
bool deletion_waits(const QWidget* window);

// The program asks for the window again: a close of it that waits is
// dropped, and the same window stays, rather than a second one of its name
// (the program finds windows and their controls by name). False when its
// deferred deletion waits: Qt takes only one deferred deletion of an object,
// so that one cannot be taken back, and the program needs a new window.
bool cancel_waiting_close(QWidget* window);

// The innermost open modal that is shown, or null.
QWidget* innermost_shown();

// For modal.cpp: a modal joins the open ones; it leaves them, true when it
// was the last (what waited then follows from the event loop).
void join(QWidget* modal);
bool leave(const QWidget* modal);

}  // namespace modal
