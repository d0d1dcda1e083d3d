#pragma once

class QWidget;

// The end of a capture step of the self-diagnosis (`capturePage` is the step's page): the capture is
// judged at once; after the current frame, and only while the page is still the one on show, the page
// is replaced by the page chosen for after the capture, or, when there was nothing to judge, the user
// is told and the wizard closes. A page that went away meanwhile leaves the chosen page for next time.
void handleCaptureFinishedNavigate(QWidget* capturePage);
