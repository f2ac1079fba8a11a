// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CalendarLinks.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace ruvo;
using app::CalendarLink;
using Kind = CalendarLink::Kind;

namespace {

TEST(CalendarLinksTest, importsOnlyLocalCalendarFilesAndWebcalLinks) {
    struct Case {
        const char* uri;
        Kind kind;
        const char* target; // the path, or the address to fetch
    };
    const Case cases[] = {
        {"file:///home/ana/Downloads/invite.ics", Kind::file, "/home/ana/Downloads/invite.ics"},
        {"file:///tmp/Team%20Plan.ICS", Kind::file, "/tmp/Team Plan.ICS"},
        {"file://localhost/tmp/a.ics", Kind::file, "/tmp/a.ics"},
        {"file://otherhost/tmp/a.ics", Kind::unsupported, ""},
        {"file:///tmp/notes.txt", Kind::unsupported, ""},
        {"file:///tmp/ics", Kind::unsupported, ""},
        {"webcal://example.org/cal/holidays.ics", Kind::download,
         "https://example.org/cal/holidays.ics"},
        {"WEBCAL://example.org/feed?id=7", Kind::download, "https://example.org/feed?id=7"},
        {"webcals://example.org:8443/a", Kind::download, "https://example.org:8443/a"},
        {"webcal://user:secret@example.org/a", Kind::unsupported, ""},
        {"webcal:///no-host", Kind::unsupported, ""},
        {"https://example.org/a.ics", Kind::unsupported, ""},
        {"", Kind::unsupported, ""},
    };
    for (const Case& c : cases) {
        const CalendarLink link = app::calendarLink(QString::fromUtf8(c.uri));
        EXPECT_EQ(link.kind, c.kind) << c.uri;
        const QString target = link.kind == Kind::file ? link.file : link.url.toString();
        if (c.kind != Kind::unsupported) {
            EXPECT_EQ(target, QString::fromUtf8(c.target)) << c.uri;
        }
    }
}

TEST(CalendarLinksTest, tellsTheOutcomeOfEachImportAndSkipsTheRest) {
    const test::ScopedTranslations english(QStringLiteral("en_US"));
    QStringList imported;
    QList<QUrl> fetched;
    std::vector<std::pair<QString, QString>> told;
    platform::ImportReport twoEvents;
    twoEvents.events = 2;
    twoEvents.notes.push_back({QStringLiteral("uid-1"), QStringLiteral("no start date"), true});
    app::CalendarLinks links(
        {[&](const QString& path) -> kit::Result<platform::ImportReport> {
             imported << path;
             return twoEvents;
         },
         [&](const QByteArray& text) -> kit::Result<platform::ImportReport> {
             imported << QString::fromUtf8(text);
             return platform::ImportReport{};
         },
         [&](const QUrl& url, std::function<void(kit::Result<QByteArray>)> done) {
             fetched << url;
             if (url.host() == QLatin1String("down.example"))
                 done(kit::fail(QStringLiteral("Host down.example not found")));
             else
                 done(QByteArray("BEGIN:VCALENDAR"));
         },
         [&](const QString& summary, const QString& body) { told.emplace_back(summary, body); }});

    links.open({QStringLiteral("file:///tmp/a.ics"), QStringLiteral("mailto:ana@example.org"),
                QStringLiteral("webcal://down.example/x"),
                QStringLiteral("webcal://ok.example/y")});

    EXPECT_EQ(imported,
              (QStringList{QStringLiteral("/tmp/a.ics"), QStringLiteral("BEGIN:VCALENDAR")}));
    EXPECT_EQ(fetched.size(), 2);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].first, QStringLiteral("Calendar import"));
    EXPECT_EQ(told[0].second, QStringLiteral("Imported 2 events and 0 reminders from /tmp/a.ics "
                                             "(1 failed)\nno start date"));
    EXPECT_EQ(told[1].first, QStringLiteral("Could not import https://down.example/x"));
    EXPECT_EQ(told[1].second, QStringLiteral("Host down.example not found"));
    EXPECT_TRUE(told[2].second.startsWith(QStringLiteral("Imported 0 events and 0 reminders from "
                                                         "https://ok.example/y")));
}

} // namespace
