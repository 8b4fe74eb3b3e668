// The printed call sheet's title block, production office and strips table on known pages: read
// from the layout and from the PDF (rendered to PNG in the build folder for a person to look at).

#include "report_call_sheet_fixture.h"

#include "kestrin/core/date_display_texts.h"

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST_F(ReportCallSheetTest, TitleBlockAndStripsOnOnePage) {
    addStrips(3);
    const auto sheet = report(0);
    // The front and the back page.
    EXPECT_EQ(sheet->pageCount(), 2);
    EXPECT_EQ(sheet->totalPages(), 1);
    const QStringList texts = sheet->layout().textsOnPage(0);
    EXPECT_TRUE(texts.contains("7:30A"));
    EXPECT_TRUE(texts.contains("8:15A"));
    EXPECT_TRUE(texts.contains("DAY 1 of 4"));
    EXPECT_EQ(texts.count("Harbour"), 1);
    EXPECT_TRUE(texts.contains("1 1/8"));
    const QString text = printed(*sheet, "one-page");
    EXPECT_TRUE(inOrder(
        text, {"PRELIMINARY", "SHOOTING CALL", "DAY 1 of 4", "SCENE #", "CAST", "Total Pages:"}));
}

TEST_F(ReportCallSheetTest, ApprovedVersionPrintsNoPreliminary) {
    addStrips(1);
    const QStringList texts = report(1)->layout().textsOnPage(0);
    EXPECT_FALSE(texts.contains("PRELIMINARY"));
    EXPECT_TRUE(texts.contains("SHOOTING CALL"));
}

// Page one is headed by the production's title and the day's header text; the D/N column reads a
// strip's continuity day, or its day or night where it has none; a group of background without
// notes is its head count alone.
TEST_F(ReportCallSheetTest, PageOneNamesTheProductionHeaderTextAndEachStripsDayOrNight) {
    fixture.production().setTitle("Road");
    auto day = fixture.load<StripBoardDay>(dayUUID);
    EXPECT_TRUE(day->setCallSheetHeaderNote("CLOSED SET - NO VISITORS"));
    EXPECT_TRUE(day->save());
    const QString night = fixture.add<DayNight>([](DayNight& row) { row.setTitle("NIGHT"); });
    auto atNight = fixture.addStrip("1");
    atNight->setDayNightUUID(night);
    EXPECT_TRUE(atNight->save());
    fixture.place(atNight->key(), dayUUID, 1);
    auto secondDay = fixture.addStrip("2");
    secondDay->setDayNightUUID(night);
    secondDay->setContinuityDay("D2");
    EXPECT_TRUE(secondDay->save());
    fixture.place(secondDay->key(), dayUUID, 2);
    // A long day or night is made smaller to stay clear of the cast beside it.
    const QString dusk =
        fixture.add<DayNight>([](DayNight& row) { row.setTitle("RUS YBOB RUPURUP"); });
    auto atDusk = fixture.addStrip("3");
    atDusk->setDayNightUUID(dusk);
    EXPECT_TRUE(atDusk->save());
    fixture.place(atDusk->key(), dayUUID, 3);
    const QString maya = fixture.add<Character>([](Character& row) {
        row.setCharacterNumber("1");
        row.setCharacterName("MAYA");
    });
    fixture.add<StripCharacter>([&](StripCharacter& link) {
        link.setStripUUID(atDusk->key());
        link.setCharacterUUID(maya);
    });
    const QString extra = addBackground("NEIGHBOURS", atNight->key(), 3);
    fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
        time.setScheduledExtraUUID(extra);
        EXPECT_TRUE(time.setQuantity(3));
    });

    const auto sheet = report(0);
    const QStringList texts = sheet->layout().textsOnPage(0);
    EXPECT_TRUE(texts.contains("Road"));
    EXPECT_TRUE(texts.contains("CLOSED SET - NO VISITORS"));
    EXPECT_TRUE(texts.contains("NIGHT"));
    EXPECT_TRUE(texts.contains("D2"));
    EXPECT_TRUE(texts.contains("3-0"));
    // A background group's count and notes, also when it has no notes.
    EXPECT_TRUE(texts.contains("3 - "));
    EXPECT_TRUE(texts.contains("RUS YBOB RUPURUP"));
    // The printed page also passes the check that no text stands over another.
    EXPECT_TRUE(
        inOrder(printed(*sheet, "title-and-day-or-night"),
                {"Road", "CLOSED SET - NO VISITORS", "SHOOTING CALL", "D/N", "NEIGHBOURS"}));
}

TEST_F(ReportCallSheetTest, ManyStripsRunOntoLaterPagesHeadedWithTheCrewCall) {
    addStrips(80);
    const auto sheet = report(0);
    ASSERT_GE(sheet->pageCount(), 2);
    EXPECT_EQ(sheet->totalPages(), sheet->pageCount() - 1);
    const QStringList second = sheet->layout().textsOnPage(1);
    EXPECT_TRUE(second.contains("CALL SHEET"));
    EXPECT_TRUE(second.contains("CREW CALL: 7:30A"));
    EXPECT_TRUE(second.contains("SCENE #"));
    const QStringList last = sheet->layout().textsOnPage(sheet->pageCount() - 2);
    EXPECT_TRUE(last.contains("Total Pages:"));
    EXPECT_TRUE(last.contains("30 0/8"));  // 80 strips of 3/8
    const QString text = printed(*sheet, "strips-pages");
    EXPECT_TRUE(inOrder(text, {"SHOOTING CALL", "SCENE #", "CREW CALL: 7:30A", "Total Pages:"}));
}

TEST_F(ReportCallSheetTest, CastRowsWithEarlyMakeupInRedAndUncastCharacters) {
    addStrips(1);
    const QString stripUUID = fixture.file().queryText(
        "SELECT StripUUID FROM tblStripBoardDayStrip WHERE "
        "StripBoardDayUUID = ?",
        {dayUUID});
    auto first = fixture.load<Strip>(stripUUID);
    first->setDescription("Maya finds the letter");
    ASSERT_TRUE(first->save());
    addMayaAndGuard(stripUUID);
    const auto sheet = report(0);
    const QStringList texts = sheet->layout().textsOnPage(0);
    EXPECT_TRUE(texts.contains("Eeva Lind"));
    EXPECT_TRUE(texts.contains("MAYA"));
    EXPECT_TRUE(texts.contains("GUARD (not cast)"));
    const ReportItem* makeup = sheet->layout().findText("6:00A");
    ASSERT_NE(makeup, nullptr);
    EXPECT_EQ(makeup->color, QColor(Qt::red));
    EXPECT_EQ(sheet->layout().findText("7:00A")->color, QColor(Qt::black));
    // Each time's head stands over its cell: HMU 311 points from the content's left edge, 197
    // right of STAT.
    const ReportItem* head = sheet->layout().findText("HMU");
    ASSERT_NE(head, nullptr);
    EXPECT_DOUBLE_EQ(head->rect.left(), makeup->rect.left());
    EXPECT_DOUBLE_EQ(head->rect.left() - sheet->layout().findText("STAT")->rect.left(), 197);
    EXPECT_DOUBLE_EQ(sheet->layout().findText("READY")->rect.left(),
                     sheet->layout().findText("7:00A")->rect.left());
    const QString text = printed(*sheet, "cast");
    EXPECT_TRUE(inOrder(text, {"Total Pages:", "STAT", "PART OF", "READY"}));
    EXPECT_TRUE(text.contains("Eeva Lind"));
    EXPECT_TRUE(text.contains("GUARD (not cast)"));
}

// A sheet made while an earlier one is still open prints a character as the file holds it now.
TEST_F(ReportCallSheetTest, ASheetMadeWhileAnotherIsOpenShowsACharacterEditedInBetween) {
    addStrips(1);
    addMayaAndGuard(fixture.file().queryText(
        "SELECT StripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ?", {dayUUID}));
    const auto first = report(0);
    EXPECT_TRUE(first->layout().textsOnPage(0).contains("MAYA"));
    auto maya = fixture.load<Character>(
        fixture.file().queryText("SELECT CharacterUUID FROM tblCharacter WHERE CharacterName = ?",
                                 {QStringLiteral("MAYA")}));
    maya->setCharacterName("MAYA ROSE");
    ASSERT_TRUE(maya->save());
    const QStringList texts = report(0)->layout().textsOnPage(0);
    EXPECT_TRUE(texts.contains("MAYA ROSE"));
    EXPECT_FALSE(texts.contains("MAYA"));
}

TEST_F(ReportCallSheetTest, BackgroundBesideSpecialRequirementsBreakingPagesWithTotals) {
    addStrips(1);
    const QString stripUUID = fixture.file().queryText(
        "SELECT StripUUID FROM tblStripBoardDayStrip WHERE "
        "StripBoardDayUUID = ?",
        {dayUUID});
    const QString actor = fixture.add<Actor>([](Actor& row) { row.setFirstName("Eeva"); });
    const QString character = fixture.add<Character>([&](Character& row) {
        row.setCharacterNumber("4");
        row.setActorUUID(actor);
    });
    fixture.add<StripCharacter>([&](StripCharacter& link) {
        link.setStripUUID(stripUUID);
        link.setCharacterUUID(character);
    });
    const QString call = fixture.add<ScheduledActor>([&](ScheduledActor& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setActorUUID(actor);
        row.setShootDayActorType(1);
    });
    fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
        time.setScheduledExtraUUID(call);
        time.setSpecialtyType(1);
        EXPECT_TRUE(time.setReadyTime("07:00:00"));
        time.setReportPickupMinutes(30);
    });
    // Enough background types to run the left half onto a second page.
    for (int index = 0; index < 120; ++index) {
        addBackground(QStringLiteral("Type %1").arg(index), stripUUID, index + 1);
    }
    const QString effects = fixture.addDepartment("Special Effects", 1);
    const QString section = fixture.addStripDepartment(stripUUID, effects);
    const QString smoke = fixture.add<Element>([](Element& row) { row.setTitle("Smoke"); });
    fixture.add<StripDepartmentElement>([&](StripDepartmentElement& row) {
        row.setStripDepartmentUUID(section);
        row.setElementUUID(smoke);
        row.setIncludeOnCallSheetFlag(1);
    });
    fixture.add<ScheduledDepartment>([&](ScheduledDepartment& block) {
        block.setStripBoardDayUUID(dayUUID);
        block.setDepartmentUUID(effects);
    });

    const auto sheet = report(0);
    ASSERT_GE(sheet->pageCount(), 2);
    const QStringList first = sheet->layout().textsOnPage(0);
    EXPECT_TRUE(first.contains("STAND-INS #"));
    EXPECT_TRUE(first.contains("BACKGROUND"));
    EXPECT_TRUE(first.contains("SPECIAL REQUIREMENTS"));
    EXPECT_TRUE(first.contains("Special Effects"));
    EXPECT_TRUE(first.contains("Smoke"));
    QStringList all;
    for (qint64 page = 0; page < sheet->pageCount(); ++page) {
        all << sheet->layout().textsOnPage(page);
    }
    EXPECT_TRUE(all.contains("Type 119"));
    EXPECT_TRUE(all.contains("120-0"));
    EXPECT_TRUE(all.contains("Extras: 0   SAG: (0)   NS: 0"));
    // The stand-in's ready time stands 2 points right of its head, its report time 40 left of it.
    const ReportLayout& layout = sheet->layout();
    const ReportItem* readyHead = layout.findText("RDY");
    const ReportItem* ready = layout.findText(localizedTimeFromDate("07:00:00"));
    const ReportItem* report = layout.findText(localizedTimeFromDate("06:30:00"));
    ASSERT_TRUE(readyHead && ready && report);
    EXPECT_DOUBLE_EQ(ready->rect.left(), readyHead->rect.left() + 2);
    EXPECT_DOUBLE_EQ(report->rect.left(), ready->rect.left() - 40);
    // The band's side rules run from its top on page one down across the page it broke onto.
    const qreal bandTop = layout.findText("STAND INS / PHOTO DOUBLES / BACKGROUND")->rect.top();
    int across = 0;
    for (const ReportItem& item : layout.items()) {
        if (item.kind == ReportItem::Kind::Line && item.line.dx() == 0 &&
            item.line.y1() < bandTop && item.line.y1() > bandTop - 20 &&
            item.line.y2() > sheet->paperHeight()) {
            ++across;
        }
    }
    EXPECT_EQ(across, 2);
    EXPECT_TRUE(inOrder(printed(*sheet, "background"),
                        {"CAST", "STAND-INS #", "BACKGROUND", "Type 0", "Type 119", "TOTALS:"}));
}

struct TotalsCase {
    const char* name;
    int types;    // background rows, each with a time row of 12
    int strips;   // strips with effects under one department
    int effects;  // effects of each strip: 5 run to a second line
};

void PrintTo(const TotalsCase& c, std::ostream* os) {
    *os << c.name;
}

class BackgroundTotalsTest : public ReportCallSheetTest,
                             public ::testing::WithParamInterface<TotalsCase> {};

// The totals line stands under the last background row whichever half ends lower: a left half
// a few points shorter than the special requirements beside it is not printed over.
TEST_P(BackgroundTotalsTest, TheTotalsStandBelowTheLastBackgroundRow) {
    const TotalsCase& c = GetParam();
    const QString effects = fixture.addDepartment("Special Effects", 1);
    fixture.add<ScheduledDepartment>([&](ScheduledDepartment& block) {
        block.setStripBoardDayUUID(dayUUID);
        block.setDepartmentUUID(effects);
    });
    QStringList strips;
    for (int index = 0; index < std::max(c.types, c.strips); ++index) {
        const auto strip = fixture.addStrip(QString::number(index + 1));
        fixture.place(strip->key(), dayUUID, index + 1);
        strips << strip->key();
        if (index < c.strips) {
            const QString section = fixture.addStripDepartment(strip->key(), effects);
            for (int effect = 0; effect < c.effects; ++effect) {
                const QString element = fixture.add<Element>([&](Element& row) {
                    row.setTitle(QStringLiteral("Smoke machine %1-%2").arg(index).arg(effect));
                });
                fixture.add<StripDepartmentElement>([&](StripDepartmentElement& row) {
                    row.setStripDepartmentUUID(section);
                    row.setElementUUID(element);
                    row.setIncludeOnCallSheetFlag(1);
                });
            }
        }
    }
    for (int index = 0; index < c.types; ++index) {
        const QString extra =
            addBackground(QStringLiteral("Villagers %1").arg(index), strips[index], 12);
        fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
            time.setScheduledExtraUUID(extra);
            time.setQuantity(12);
            EXPECT_TRUE(time.setReadyTime("07:00:00"));
        });
    }
    const auto sheet = report(0);
    const ReportItem* totals = sheet->layout().findText("TOTALS:");
    ASSERT_NE(totals, nullptr);
    for (const ReportItem* item : sheet->layout().itemsOnPage(sheet->pageCount() - 1)) {
        if (item->kind == ReportItem::Kind::Text &&
            (item->text.startsWith("12 - ") || item->text.startsWith("Villagers"))) {
            EXPECT_LE(item->rect.bottom(), totals->rect.top()) << item->text.toStdString();
        }
    }
    // Read back from the PDF, no text stands over another.
    EXPECT_TRUE(printed(*sheet, c.name).contains("TOTALS:"));
}

INSTANTIATE_TEST_SUITE_P(
    Halves, BackgroundTotalsTest,
    ::testing::Values(TotalsCase{"totals-one-beside-one", 1, 1, 1},
                      TotalsCase{"totals-one-beside-two-lines", 1, 1, 5},
                      TotalsCase{"totals-two-beside-two-lines", 2, 2, 5},
                      TotalsCase{"totals-one-beside-many", 1, 6, 1},
                      TotalsCase{"totals-many-beside-one", 6, 1, 1}),
    [](const ::testing::TestParamInfo<TotalsCase>& shown) {
        return QString::fromLatin1(shown.param.name).remove(QLatin1Char('-')).toStdString();
    });

// A background row names its type's strips by their titles in day order, a comma before each
// after the text has begun: strips of scenes without numbers carry no title.
TEST_F(ReportCallSheetTest, ABackgroundRowJoinsTheTitlesOfItsTypesStripsInDayOrder) {
    const QString type = fixture.add<ExtraType>([](ExtraType& row) { row.setTitle("Villagers"); });
    int place = 0;
    for (const char* title : {"", "7", "", "9"}) {
        const auto strip = fixture.addStrip(QLatin1String(title));
        fixture.place(strip->key(), dayUUID, ++place);
        fixture.add<StripExtra>([&](StripExtra& need) {
            need.setStripUUID(strip->key());
            need.setExtraTypeUUID(type);
            need.setQuantityRequired(place * 4);
        });
    }
    fixture.add<ScheduledExtra>([&](ScheduledExtra& extra) {
        extra.setStripBoardDayUUID(dayUUID);
        extra.setExtraTypeUUID(type);
    });
    const QStringList texts = report(0)->layout().textsOnPage(0);
    EXPECT_TRUE(inOrder(texts.join(QLatin1Char('\n')), {"7,,9", "16-0", "Villagers"}));
}

TEST_F(ReportCallSheetTest, HeaderVersionAndOnSiteNotesAroundTheStrips) {
    addStrips(1);
    addCallSheetNote(1, "Closed set today");
    const QString catering =
        fixture.add<OnSiteItem>([](OnSiteItem& row) { row.setTitle("Catering"); });
    addCallSheetNote(8, "Lunch at noon", catering);
    auto lunch = fixture.load<Note>(
        fixture.file().queryText("SELECT NoteUUID FROM tblNote WHERE Note = 'Lunch at noon'"));
    lunch->setFontName("Courier Prime");
    lunch->setFontSize(9);
    ASSERT_TRUE(lunch->save());
    const QString sheetUUID = fixture.add<CallSheet>([&](CallSheet& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setVersionNotes("Pink revision");
    });
    const ReportCallSheet sheet(fixture.production(), *fixture.load<StripBoardDay>(dayUUID),
                                newMasterReportSetting(), *fixture.load<CallSheet>(sheetUUID));
    const QStringList texts = sheet.layout().textsOnPage(0);
    const auto at = [&](const QString& text) { return texts.indexOf(text); };
    EXPECT_LT(at("DAY 1 of 4"), at("Closed set today"));
    EXPECT_LT(at("Closed set today"), at("Pink revision"));
    EXPECT_LT(at("Pink revision"), at("SCENE #"));
    EXPECT_LT(at("Total Pages:"), at("Catering:"));
    EXPECT_LT(at("Catering:"), at("Lunch at noon"));
    EXPECT_LT(at("Lunch at noon"), at("STAT"));
    // A note is printed in its own font at its own size; one without a font in the sheet's.
    const ReportItem* note = sheet.layout().findText("Lunch at noon");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->font.family(), "Courier Prime");
    EXPECT_DOUBLE_EQ(note->font.pointSizeF(), 9);
    EXPECT_NE(sheet.layout().findText("Closed set today")->font.family(), "Courier Prime");
}

// The version notes stand a point below the rule over them (the production office's, then the
// one closing the header notes), clear of it: drawn from 2 points above the running position the
// rule ran through their first line. So lowered, they are as tall as their measure rounded up
// and the strips follow 2 points below them: with their measure cut to whole points, or the
// strips a point below them, the strips' band (its stroke from 1.5 points above the running
// position) ran through the descenders of their last line on a sheet for sides, whose lines are
// not whole points apart (as with these 16 lines).
TEST_F(ReportCallSheetTest, VersionNotesStandBetweenTheRuleOverThemAndTheStripsBand) {
    addStrips(1);
    fixture.production().setProductionCompanyLocationUUID(location);
    QString manyLines = QStringLiteral("V5 GREEN:");
    for (int line = 2; line < 16; ++line) {
        manyLines += QStringLiteral("\nline %1").arg(line);
    }
    manyLines += QStringLiteral("\nlast gasp");
    const QStringList notes = {QStringLiteral("V1 WHITE: changes to the morning's scenes"),
                               QStringLiteral("V2 PINK: rigging\nlong day"),
                               QStringLiteral("V3 BLUE: one\ntwo\nthree gaps"), manyLines};
    for (const bool headerNote : {false, true}) {
        if (headerNote) {
            addCallSheetNote(1, "Closed set today");
        }
        for (const bool forSides : {false, true}) {
            for (const QString& text : notes) {
                SCOPED_TRACE(QStringLiteral("%1, %2: %3")
                                 .arg(headerNote ? "under a header note" : "under the office",
                                      forSides ? "for sides" : "full", text)
                                 .toStdString());
                const QString sheetUUID = fixture.add<CallSheet>([&](CallSheet& row) {
                    row.setStripBoardDayUUID(dayUUID);
                    row.setVersionNotes(text);
                });
                CallSheetPieceOptions options;
                options.forSides = forSides;
                const ReportCallSheet sheet(
                    fixture.production(), *fixture.load<StripBoardDay>(dayUUID),
                    newMasterReportSetting(), *fixture.load<CallSheet>(sheetUUID), options);
                const ReportLayout& layout = sheet.layout();
                const ReportItem* version = layout.findText(text);
                const ReportItem* heading = layout.findText(QStringLiteral("SCENE #"));
                ASSERT_TRUE(version && heading);
                // The rule drawn last before the notes, and the top of the strips' band.
                qreal rule = -1;
                qreal band = -1;
                bool before = true;
                for (const ReportItem* item : layout.itemsOnPage(0)) {
                    before = before && item != version;
                    if (before && item->kind == ReportItem::Kind::Line && item->line.dy() == 0) {
                        rule = item->line.y1();
                    }
                    if (item->kind == ReportItem::Kind::StrokeBox &&
                        item->rect.top() == heading->rect.top() - 1) {
                        band = item->rect.top();
                    }
                }
                ASSERT_GE(rule, 0);
                ASSERT_GE(band, 0);
                const QRectF ink = inkOf(*version);
                EXPECT_GT(ink.top(), rule + 0.5);
                EXPECT_LT(ink.bottom(), band - 0.5);
                // From 2 points above the running position, the rule's own height here.
                const QRectF struck =
                    inkOf(text, version->rect.translated(0, rule - 2 - version->rect.top()),
                          version->font);
                EXPECT_LT(struck.top(), rule - 0.5);
            }
        }
    }
}

TEST_F(ReportCallSheetTest, LocationDetailsOnceAndSignaturesAtTheFootOfPageOne) {
    addStrips(2);
    auto harbour = fixture.load<Location>(location);
    harbour->setParkingInstructions("Lot B");
    harbour->setDirections2("Second left");
    ASSERT_TRUE(harbour->save());
    const QString sheetUUID =
        fixture.add<CallSheet>([&](CallSheet& row) { row.setStripBoardDayUUID(dayUUID); });
    for (const char* name : {"Outi", "", "Pekka"}) {
        const QString person = fixture.addParticipant(name, "Approver");
        auto record = fixture.load<Participant>(person);
        record->setNameForSignature(name);
        record->setSignatureFontSize(12);
        ASSERT_TRUE(record->save());
        fixture.add<CallSheetApproval>([&](CallSheetApproval& approval) {
            approval.setCallSheetUUID(sheetUUID);
            approval.setParticipantUUID(person);
        });
    }
    const ReportCallSheet sheet(fixture.production(), *fixture.load<StripBoardDay>(dayUUID),
                                newMasterReportSetting(), *fixture.load<CallSheet>(sheetUUID));
    const QStringList texts = sheet.layout().textsOnPage(0);
    EXPECT_LT(texts.indexOf("Total Pages:"), texts.indexOf("ADDITIONAL LOCATION INFORMATION"));
    EXPECT_EQ(texts.count("Lot B"), 1);
    EXPECT_EQ(texts.count("Second left"), 1);
    EXPECT_TRUE(texts.contains("Parking:"));
    const ReportItem* first = sheet.layout().findText("Outi");
    const ReportItem* second = sheet.layout().findText("Pekka");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->rect.left(), 20);
    EXPECT_EQ(first->rect.top(), sheet.paperHeight() - 40);
    EXPECT_EQ(second->rect.left(), std::trunc(20 + first->rect.width() + 10));
}

// The first advance day shows the crew call this day announces for it; later days their own.
TEST_F(ReportCallSheetTest, AdvanceScheduleShowsTheNextDaysWithStripsAndTheirProjectedCalls) {
    addStrips(1);
    fixture.setSetting(TRNumberOfAdvanceDays, "2");
    const auto sheet = report(0);
    QStringList projected;
    QStringList texts;
    for (qint64 page = 0; page < sheet->pageCount(); ++page) {
        texts << sheet->layout().textsOnPage(page);
    }
    for (const QString& text : texts) {
        if (text.startsWith("Projected Crew Call ")) {
            projected << text.mid(20, 4);
        }
    }
    EXPECT_EQ(projected, (QStringList{"6:45", "9:00"}));
    EXPECT_EQ(texts.count("ADVANCE SCHEDULE"), 1);
    EXPECT_EQ(texts.count("Other"), 2);
    EXPECT_TRUE(inOrder(printed(*sheet, "advance"),
                        {"SHOOTING CALL", "SCENE #", "Total Pages:", "ADVANCE SCHEDULE",
                         "Projected Crew Call", "Other", "Projected Crew Call", "Other"}));
}

// The production's logo stands in the title block right of the centre box, above the weather
// rows; a logo wider than tall as wide as that room allows or, when that is too tall, as tall.
TEST_F(ReportCallSheetTest, TheLogoStandsInTheTitleBlockAboveTheWeather) {
    addStrips(1);
    const auto plain = report(0);
    const auto& plainItems = plain->layout().items();
    EXPECT_TRUE(std::none_of(plainItems.begin(), plainItems.end(), [](const ReportItem& item) {
        return item.kind == ReportItem::Kind::Image;
    }));
    QImage logo(400, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    setLogo(logo);

    const auto sheet = report(0);
    const ReportItem* image = nullptr;
    for (const ReportItem& item : sheet->layout().items()) {
        if (item.kind == ReportItem::Kind::Image) {
            image = &item;
        }
    }
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->image.size(), QSize(400, 100));
    const ReportItem* weather = sheet->layout().findText("Weather:");
    const ReportItem* shooting = sheet->layout().findText("SHOOTING CALL");
    ASSERT_TRUE(weather && shooting);
    EXPECT_GT(image->rect.left(), shooting->rect.right());
    EXPECT_LT(image->rect.bottom(), weather->rect.top() - 4);
    EXPECT_DOUBLE_EQ(image->rect.top(), sheet->topMargin() + 4);
    EXPECT_NEAR(image->rect.width() / image->rect.height(), 4.0, 0.1);
    EXPECT_LE(image->rect.right(), sheet->paperWidth() - sheet->rightMargin());
    printed(*sheet, "logo");
}

// Every text of a full call sheet, read back from the PDF, stands clear of every other and of the
// rules: the crew call above "PRELIMINARY", the version note below the title block's rule, the
// weather, temperature and sun rows one under the other.
TEST_F(ReportCallSheetTest, NoTwoTextsOfAPrintedPageOverlap) {
    if (!hasPdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    addStrips(3);
    fixture.production().setSubtitle("The Pilot");
    fixture.production().setProductionCompanyLocationUUID(location);
    auto day = fixture.load<StripBoardDay>(dayUUID);
    EXPECT_TRUE(day->setWeatherNotes("Light rain in the afternoon"));
    day->setTemperatureHigh(14);
    day->setTemperatureLow(6);
    EXPECT_TRUE(day->setSunrise("06:41:00"));
    EXPECT_TRUE(day->setSunset("18:02:00"));
    EXPECT_TRUE(day->save());
    addCallSheetNote(1, "Closed set today");
    const QString stripUUID = fixture.file().queryText(
        "SELECT StripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? ORDER BY "
        "SortOrder",
        {dayUUID});
    auto first = fixture.load<Strip>(stripUUID);
    first->setDescription("Maya finds the letter");
    ASSERT_TRUE(first->save());
    addMayaAndGuard(stripUUID);
    addCameraCrewAndVan();
    const QString sheetUUID = fixture.add<CallSheet>([&](CallSheet& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setCallSheetStatus(0);
        row.setVersionColor("255|255|204|255");
        row.setVersionNotes("V1 WHITE: changes to the morning's scenes");
    });
    const ReportCallSheet sheet(fixture.production(), *fixture.load<StripBoardDay>(dayUUID),
                                newMasterReportSetting(), *fixture.load<CallSheet>(sheetUUID));
    TempFolder folder;
    const auto pages = pdfPageWords(printInto(folder, sheet, "no-overlaps", 110));
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->size(), 2u);
    QStringList front;
    for (const PdfWord& word : pages->front()) {
        front << word.text;
    }
    // Labels wider than their cells in this font stay whole: "Temperature:", the head "TO SET".
    for (const char* word :
         {"PRELIMINARY", "7:30A", "SHOOTING", "Pilot", "WHITE:", "Closed",
          "Weather:", "Temperature:", "SET", "Sunrise:", "Eeva", "Quay", "letter"}) {
        EXPECT_TRUE(front.contains(word)) << word;
    }
    const QStringList overlaps = overlappingWords(*pages);
    EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join('\n').toStdString();
    const QStringList struck = wordsStruckByRules(*pages, sheet.layout());
    EXPECT_TRUE(struck.isEmpty()) << struck.join('\n').toStdString();
}

// Every section of a day with many rows of each kind (cast, stand-ins, background beside special
// requirements, notes of every section, crew, transport) breaks onto later pages with no text
// printed over another or struck by a rule.
TEST_F(ReportCallSheetTest, ManyRowsInEverySectionPrintNoTextOverAnother) {
    if (!hasPdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    addStrips(12);
    const QStringList strips = [&] {
        QStringList keys;
        for (int place = 1; place <= 12; ++place) {
            keys << fixture.file().queryText(
                "SELECT StripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND "
                "SortOrder = ?",
                {dayUUID, QString::number(place)});
        }
        return keys;
    }();
    for (int index = 0; index < 30; ++index) {
        const QString actor = fixture.add<Actor>([&](Actor& row) {
            row.setFirstName(QStringLiteral("Actor%1").arg(index));
            row.setLastName("Lind");
            row.setCallSheetNameType(1);
        });
        const QString character = fixture.add<Character>([&](Character& row) {
            row.setCharacterNumber(QString::number(index + 1));
            row.setCharacterName(QStringLiteral("ROLE %1").arg(index + 1));
            row.setActorUUID(actor);
        });
        fixture.add<StripCharacter>([&](StripCharacter& link) {
            link.setStripUUID(strips[index % strips.size()]);
            link.setCharacterUUID(character);
        });
        const QString call = fixture.add<ScheduledActor>([&](ScheduledActor& row) {
            row.setStripBoardDayUUID(dayUUID);
            row.setActorUUID(actor);
            row.setShootDayActorType(1);
            EXPECT_TRUE(row.setHairMakeupTime("06:00:00"));
            EXPECT_TRUE(row.setReadyTime("07:00:00"));
            row.setNotes("Fitting after lunch");
        });
        if (index % 3 == 0) {
            fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
                time.setScheduledExtraUUID(call);
                time.setSpecialtyType(1);
                EXPECT_TRUE(time.setReadyTime(index % 2 ? "07:00:00" : "07:30:00"));
            });
        }
    }
    const QString effects = fixture.addDepartment("Special Effects", 1);
    fixture.add<ScheduledDepartment>([&](ScheduledDepartment& block) {
        block.setStripBoardDayUUID(dayUUID);
        block.setDepartmentUUID(effects);
    });
    for (int index = 0; index < strips.size(); ++index) {
        const QString section = fixture.addStripDepartment(strips[index], effects);
        for (int effect = 0; effect < 1 + index % 6; ++effect) {
            const QString element = fixture.add<Element>([&](Element& row) {
                row.setTitle(QStringLiteral("Smoke machine %1-%2").arg(index).arg(effect));
            });
            fixture.add<StripDepartmentElement>([&](StripDepartmentElement& row) {
                row.setStripDepartmentUUID(section);
                row.setElementUUID(element);
                row.setIncludeOnCallSheetFlag(1);
            });
        }
        const QString extra =
            addBackground(QStringLiteral("Villagers %1").arg(index), strips[index], 12);
        fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
            time.setScheduledExtraUUID(extra);
            time.setQuantity(12);
            EXPECT_TRUE(time.setReadyTime("07:00:00"));
        });
    }
    for (qint64 type = 1; type <= 10; ++type) {
        for (int note = 0; note < 3; ++note) {
            addCallSheetNote(type, QStringLiteral("Note %1 of section %2: bring rain gear, the "
                                                  "unit moves at noon to the harbour")
                                       .arg(note)
                                       .arg(type));
        }
    }
    QStringList names;
    for (int index = 0; index < 40; ++index) {
        names << QStringLiteral("Member%1").arg(index);
    }
    addCrewBlock(fixture.addDepartment("Camera", 2), QString(), "Ilkka", names);
    addCrewBlock(fixture.addDepartment("Grip", 3), QString(), "Aino", names.mid(0, 20));
    for (int index = 0; index < 15; ++index) {
        fixture.add<ScheduledTransportation>([&](ScheduledTransportation& row) {
            row.setStripBoardDayUUID(dayUUID);
            EXPECT_TRUE(row.setTime("06:00:00"));
            row.setDescription(QStringLiteral("Van %1 from the hotel").arg(index));
        });
    }
    const auto sheet = report(0);
    EXPECT_GE(sheet->pageCount(), 3);
    EXPECT_TRUE(inOrder(printed(*sheet, "many-rows"),
                        {"CAST", "STAND-INS #", "BACKGROUND", "TOTALS:", "TRANSPORTATION"}));
}

}  // namespace
}  // namespace tarvo::test
