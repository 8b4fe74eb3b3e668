// One actor's script: the sides of the scenes the actor's characters play in, under the actor's
// script watermark, of the episode last chosen in the scenes window for a series, written to the
// actor's plain name in the run's report folder and opened. The whole cast's: one such file per
// listed actor in a folder the user chooses, which is then shown. The sides production builds above
// the actors (in the stripboard reports), which install it here when the program starts.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/actor.h"

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QFileDialog;
class QWidget;

namespace tarvo {

// How writing an actor's script ended.
enum class ActorScriptOutcome {
    Written,      // the file is complete
    NotInScenes,  // the actor plays in no scene (of the episode): nothing written
    NoPages,      // the scenes have no script text to print: nothing written
    Failed,       // nothing written
};

// Writes the actor's script to `file` (replacing it) with the one watermark, of the episode when
// one is given; its progress shows over `parent`'s window (none without a parent).
using ActorScriptProducer = std::function<ActorScriptOutcome(
    kestrin::Production& production, const kestrin::Actor& actor, const QString& file,
    const QString& watermark, const QString& episodeUUID, QWidget* parent)>;

// Main thread only.
class ActorScriptReport {
public:
    // The producer every later run uses (the stripboard reports' registration installs it).
    static void installProducer(ActorScriptProducer producer);

    // "" for a single production; for a series the episode remembered for the production.
    static QString episodeUUID(kestrin::Production& production);
    // The full name made safe as a file name, with "pdf", in the run's report folder; "" when
    // there is no folder.
    static QString pathForActor(const kestrin::Actor& actor);
    // The full name made safe as a file name, with "pdf".
    static QString fileNameForActor(const kestrin::Actor& actor);

    // Writes the actor's script and opens it; otherwise tells why in an alert "Actor Script"
    // beside `anchor`, or beside `rect` of it when one is given (none without an anchor). Answers
    // how it ended.
    static ActorScriptOutcome reportScriptForActor(kestrin::Production& production,
                                                   const kestrin::Actor& actor, QWidget* anchor,
                                                   const QRect& rect = QRect());

    // Writes each actor's script, in order, into `folder` under its file name (a later actor of
    // the same name replaces the file) with the cast's watermark; an actor in no scene gets no file
    // and no message. Answers the number of files written.
    static int writeScriptsForCast(kestrin::Production& production,
                                   const std::vector<kestrin::ActorPtr>& actors,
                                   const QString& folder);
    // Opens the save panel over `parent` ("Script.pdf", PDF only, in the last save folder or
    // Documents); at OK the actors' scripts go into the folder of the chosen file, whose name is
    // not used, and the folder is shown. Answers the panel, which closes itself.
    static QFileDialog* reportScriptForEntireCast(kestrin::Production& production,
                                                  std::vector<kestrin::ActorPtr> actors,
                                                  QWidget* parent);
};

}  // namespace tarvo
