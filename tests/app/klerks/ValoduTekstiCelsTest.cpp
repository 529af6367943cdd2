#include "KlerkaFixture.h"
#include "common/data/Accessors.h"
#include "platform/db/Sql.h"
#include <QFile>
#include <QRegularExpression>

namespace {

// A text that is data or a figure, not wording: no letters, or one letter (a column mark).
bool navVardi(const QString& t) {
    static const QRegularExpression burti(QStringLiteral("\\p{L}.*\\p{L}"));
    return !burti.match(t).hasMatch();
}

struct Teksts {
    QString forma, komponente, lv;
};

// The texts a window shows that are still its Latvian wording: each caption whose translation row
// lacks the language's column, after the window translated itself.
std::vector<Teksts> netulkotie(db::Connection& c, const QString& kolonna, const QString& forma) {
    std::vector<Teksts> out;
    db::Query q(c, QStringLiteral("SELECT COMPONENT_NAME, LV, CAST(LV_LONG AS VARCHAR(8000)) AS LV_LONG "
                                  "FROM N_VALODAS WHERE PROGRAM = 'KV' AND "
                                  "FORM_NAME = :F AND (%1 IS NULL OR %1 = '') ORDER BY COMPONENT_NAME")
                       .arg(kolonna));
    q.setParam(u"F", forma);
    for (q.open(); !q.eof(); q.next()) {
        const QString key = q.field(u"COMPONENT_NAME").asString();
        // radio items keep their texts in the long column and are looked up by key alone
        const bool items = key.endsWith(QLatin1String(".Items"));
        const QString lv = items ? q.field(u"LV_LONG").asString() : q.field(u"LV").asString();
        // the main window's title is the program's name and version
        if (navVardi(lv) || (forma == QLatin1String("MainForm") && key == QLatin1String("Title"))) continue;
        if (items || key.contains(QLatin1String(".Caption."))) {
            out.push_back({forma, key, lv});
            continue;
        }
        // a text translated under another key of any window counts as translated, and so does a
        // text already in the language (an owned window translated before its owner walks it)
        if (db::scalar<int>(
                c,
                QStringLiteral("SELECT COUNT(*) FROM N_VALODAS WHERE (LV = :LV AND %1 IS NOT NULL "
                               "AND %1 <> '') OR %1 = :LV")
                    .arg(kolonna),
                {{QStringLiteral("LV"), lv}}) > 0)
            continue;
        out.push_back({forma, key, lv});
    }
    return out;
}

class ValoduTeksti : public KlerkaDiena, public ::testing::WithParamInterface<const char*> {};

} // namespace

// After a login in English or Russian every window of the registry speaks that language: each
// caption, label, button, menu row, tab and column title has a translation, and none is clipped.
// With ZOVADE_VALODAS_SARAKSTS set, the missing texts are written there (form, key, Latvian text,
// tab-separated) for the translator.
TEST_P(ValoduTeksti, EveryWindowOfTheRegistryIsTranslated) {
    const QString valoda = QString::fromLatin1(GetParam());
    z->dati.Valoda = valoda;
    TMainForm& f = Galvenais();
    const QString kolonna = valoda == QLatin1String("RU") ? QStringLiteral("RU") : QStringLiteral("EN");
    const bool latviski = valoda == QLatin1String("LV");
    std::vector<Teksts> trukst;
    if (!latviski) trukst = netulkotie(c(), kolonna, QStringLiteral("MainForm"));
    QStringList nogriezti;
    for (const auto& [nosaukums, logs] : RegisteredWindows()) {
        QWidget* w = logs.exists() ? nullptr : logs.create(&f);
        if (!w) continue;
        testlib::showAndSettle(w);
        if (!latviski)
            for (const Teksts& t : netulkotie(c(), kolonna, w->objectName()))
                trukst.push_back(t);
        for (const QString& n : testlib::clippedTexts(w))
            nogriezti << nosaukums + QStringLiteral(": ") + n;
        w->close();
    }
    QStringList saraksts;
    for (const Teksts& t : trukst)
        saraksts << t.forma + QLatin1Char('\t') + t.komponente + QLatin1Char('\t') +
                        QString(t.lv).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    if (const QByteArray cels = qgetenv("ZOVADE_VALODAS_SARAKSTS"); !cels.isEmpty()) {
        QFile out(QString::fromLocal8Bit(cels) + QLatin1Char('.') + valoda);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write((saraksts.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    EXPECT_EQ(saraksts, QStringList());
    EXPECT_EQ(nogriezti, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Valodas, ValoduTeksti, ::testing::Values("EN", "RU", "LV"));
