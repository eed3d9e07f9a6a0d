#pragma once

#include "app/AppState.h"
#include "app/Services.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

// The exercise message box: two lines of chemical text beside a picture, an
// "&Ok" button and, for error messages, a button that silences further
// messages until the next exercise. Laid out anew for every message.
class ExerciseMessageBox : public QDialog {
    Q_OBJECT
public:
    // top: desired top edge in screen pixels; corrected when the box would
    // leave the screen (see correctedTop()). approving: the approving picture
    // instead of a random one of three (one random number drawn).
    ExerciseMessageBox(AppState& state, RandomSource& random, bool skipButton, bool approving,
                       int top, const QString& text, const QString& title,
                       QWidget* parent = nullptr);

    int correctedTop() const { return top_; }
    // Which stock picture Image1 shows: 2 to 5 (5 the approving one).
    int pictureIndex() const { return pictureIndex_; }

    static constexpr int BoxHeight = 118;

private:
    void skipErrors();

    AppState& state_;
    int top_ = 0;
    int pictureIndex_ = 5;
};

// Shows the message box modally unless AppState::SkipErrors is set. Returns
// the top edge the box had (the corrected top), or top unchanged when
// nothing was shown.
int ShowRtfMessage(AppState& state, RandomSource& random, bool skipButton, bool approving, int top,
                   const QString& text, const QString& title, QWidget* parent = nullptr);
