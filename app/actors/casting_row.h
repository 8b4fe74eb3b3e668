// What one row of the actor and extras casting lists shows, whatever its kind: a strip, location,
// set or shoot-day row of an actor's schedule (coloured boxes), an availability window, an extra
// type of a shoot day or of a whole board, an actor cast as an extra, or a role the actor plays.
// Built from the records by CastingRows, held by CastingRowsModel, drawn by CastingRowDelegate.

#pragma once

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace tarvo {

// One strip of an extra type's row: its title in the strip's colours (invalid: the list's own).
struct CastingStripLine {
    QString title;
    QColor fill;
    QColor border;
    QColor text;
};

struct CastingRow {
    enum class Kind {
        Strip,           // a strip of the actor's strips list
        Location,        // a location, set or "No Location Set" row of the locations list
        Day,             // a shoot-day heading of the extras roles list
        Availability,    // an availability window
        ExtraType,       // an extra type of the casting or needs list
        Actor,           // an actor cast as an extra, or a booked one
        ExtraTypeActor,  // an actor of an extra type's actors list
        ActorEntry,      // an actor or saved actor of the actors list
        Role,            // an extra-type booking or a character the actor plays
        Heading,         // a stripboard heading of the actor's strips and locations lists
    };

    Kind kind = Kind::Strip;
    QString key;  // the record the row's buttons act on
    QString title;
    QString description;
    QString scheduled;  // a strip's date or a location's day count
    // After it, in the list's own text colour: a day's weekday and date, or "Not Scheduled".
    QString ownColorText;
    QString sceneHeading;  // a scene strip's first scene heading
    QString caution;       // "" for no caution icon; else its tool tip
    bool selected = false;
    // Boxed rows: fill, border (2 points wide) and text colours; invalid for the list's own.
    QColor fill;
    QColor border;
    QColor text;
    // Availability: the type label ("Available:", "Unavailable:"), red for an unavailable window.
    QString typeLabel;
    bool unavailable = false;
    // Extra types: numbers needed and cast, the inner strip lines, and which buttons show.
    qint64 needed = 0;
    qint64 cast = 0;
    QList<CastingStripLine> stripLines;
    int stripsHeight = 0;
    bool showsClearLinks = false;
    bool showsDeleteAllActors = false;
    bool showsAddActors = false;
    // Actors: the photo (null for the placeholder) and phone.
    QImage photo;
    QString phone;
    bool showsOpen = false;
    bool showsRemove = false;
    // Actors list entries: contact and sharing facts; the contract only for production actors.
    QString email;
    QString method;
    QString status;  // "" leaves no state shown
    QColor statusColor;
    QString agent;
    QString notes;
    QString contract;
    bool showsContract = false;
    // The row's own height; 0 for its kind's.
    int height = 0;
};

}  // namespace tarvo

Q_DECLARE_METATYPE(tarvo::CastingRow)
