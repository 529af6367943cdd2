#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "KlerkaFixture.h"
#include "common/data/Accessors.h"
#include "platform/db/Sql.h"
#include "tests/testlib/Valoda.h"
#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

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
        // a text translated under another key of any window counts as translated (a row holding a
        // translation as its Latvian text is a fault of its own, and is listed)
        if (db::scalar<int>(c,
                            QStringLiteral("SELECT COUNT(*) FROM N_VALODAS WHERE LV = :LV AND %1 IS NOT NULL "
                                           "AND %1 <> ''")
                                .arg(kolonna),
                            {{QStringLiteral("LV"), lv}}) > 0)
            continue;
        out.push_back({forma, key, lv});
    }
    return out;
}

class ValoduTeksti : public KlerkaDiena, public ::testing::WithParamInterface<const char*> {
protected:
    // The translated column of the login's language.
    QString kolonna() const {
        return QString::fromLatin1(GetParam()) == QLatin1String("RU") ? QStringLiteral("RU")
                                                                      : QStringLiteral("EN");
    }
    // The main menu's path in the login's language, as the clerk reads it.
    QStringList cels(const QStringList& latviski) {
        QStringList out;
        for (const QString& solis : latviski)
            out << db::scalar<QString>(
                c(),
                QStringLiteral("SELECT FIRST 1 %1 FROM N_VALODAS WHERE REPLACE(LV, '&', '') = :LV AND "
                               "%1 IS NOT NULL AND %1 <> ''")
                    .arg(kolonna()),
                {{QStringLiteral("LV"), solis}}, solis);
        return out;
    }
    // The texts still in Latvian wording: a letter only Latvian writes, or a text the table holds as
    // Latvian with no wording in the language. `dati` are the values (names, numbers) the text may carry.
    QStringList latviskie(const QStringList& teksti, const QStringList& dati = {}) {
        static const QRegularExpression burti(QStringLiteral("[āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ]"));
        QStringList out;
        for (const QString& t : teksti) {
            QString bez = t;
            for (const QString& d : dati)
                bez.remove(d);
            if (navVardi(bez)) continue;
            if (burti.match(bez).hasMatch() ||
                db::scalar<int>(
                    c(),
                    QStringLiteral(
                        "SELECT COUNT(*) FROM N_VALODAS WHERE LV = :LV AND (%1 IS NULL OR %1 = '') "
                        "AND NOT EXISTS (SELECT 1 FROM N_VALODAS V WHERE V.LV = :LV AND V.%1 <> '') "
                        "AND NOT EXISTS (SELECT 1 FROM N_VALODAS W WHERE W.%1 = :LV)")
                        .arg(kolonna()),
                    {{QStringLiteral("LV"), bez.trimmed()}}) > 0)
                out << t;
        }
        return out;
    }
};

// The wording a window shows by itself, whoever set it: its title, labels, buttons, frames, tabs,
// column titles, status line and menu rows; not what fields, lists and pickers hold (that is data).
QStringList redzamieTeksti(QWidget* w) {
    QStringList out{w->windowTitle()};
    // as the widget holds it, its &-mark too: that is the text the translation rows are matched by
    const auto plain = [](const QString& t) { return t.trimmed(); };
    for (QWidget* x : w->findChildren<QWidget*>()) {
        if (!x->isVisible()) continue;
        // a text its window keeps in Latvian in every language by design
        if (x->property("paliekLatviski").toBool()) continue;
        if (auto* l = qobject_cast<QLabel*>(x))
            out << plain(l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(x))
            out << plain(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(x))
            out << plain(g->title());
        else if (auto* t = qobject_cast<QTabWidget*>(x))
            for (int i = 0; i < t->count(); ++i)
                out << plain(t->tabText(i));
        else if (auto* s = qobject_cast<QStatusBar*>(x))
            out << s->currentMessage();
        else if (auto* v = qobject_cast<QTableView*>(x); v && v->model()) {
            for (int i = 0; i < v->model()->columnCount(); ++i)
                if (!v->isColumnHidden(i))
                    out << v->model()
                               ->headerData(i, Qt::Horizontal)
                               .toString()
                               .replace(QLatin1Char('\n'), QLatin1Char(' '));
        } else if (auto* m = qobject_cast<QMenuBar*>(x))
            for (QAction* a : m->actions()) {
                out << plain(a->text());
                if (a->menu())
                    for (QAction* r : a->menu()->actions())
                        out << plain(r->text());
            }
    }
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

} // namespace

// After a login in English or Russian every window of the registry speaks that language: each
// caption, label, button, menu row, tab and column title has a translation, and none is clipped.
// With ZOVADE_VALODAS_SARAKSTS set, the missing texts are written there (form, key, Latvian text,
// tab-separated) for the translator.
TEST_P(ValoduTeksti, EveryWindowOfTheRegistryIsTranslated) {
    const QString valoda = QString::fromLatin1(GetParam());
    testlib::IzveletiesValodu(z->dati, valoda);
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

// A day's work in English or Russian on the demonstration firm: every window of the registry, opened
// on the firm's data and a day its documents live in, shows no Latvian wording of its own, including
// titles, labels and status texts set in code after the window translated itself. What it shows of
// the firm's data (names, addresses, goods) is not wording and is left out by the database's own
// texts.
TEST_P(ValoduTeksti, WindowsOnTheFirmsDataShowNoLatvianWording) {
    if (QString::fromLatin1(GetParam()) == QLatin1String("LV")) GTEST_SKIP() << "Latvian is the source";
    testlib::IzveletiesValodu(z->dati, QString::fromLatin1(GetParam()));
    DemoDiena();
    TMainForm& f = Galvenais();
    // the firm's own names: what its records are called, wherever a window shows them
    QStringList dati;
    for (const char* sql :
         {"SELECT GNOS FROM N_KLIENT", "SELECT GNOS FROM N_DEPART", "SELECT GNOS FROM N_PRGRUP",
          "SELECT GNOS FROM N_KLPREC", "SELECT GNOS FROM N_AGENTS", "SELECT ISIORGNOS FROM N_ISI",
          "SELECT ISIORGADR FROM N_ISI"}) {
        db::Query q(c(), QString::fromLatin1(sql));
        for (q.open(); !q.eof(); q.next())
            if (const QString v = q.field(0).asString().trimmed(); v.size() > 1) dati << v;
    }
    std::sort(dati.begin(), dati.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList atrasti;
    for (const auto& [nosaukums, logs] : RegisteredWindows()) {
        QWidget* w = logs.exists() ? nullptr : logs.create(&f);
        if (!w) continue;
        testlib::showAndSettle(w);
        for (const QString& t : latviskie(redzamieTeksti(w), dati))
            atrasti << nosaukums + QStringLiteral(": ") + t;
        w->close();
    }
    if (const QByteArray f = qgetenv("ZOVADE_VALODAS_SARAKSTS"); !f.isEmpty()) {
        QFile out(QString::fromLocal8Bit(f) + QStringLiteral(".redzami.") + QString::fromLatin1(GetParam()));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write((atrasti.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    EXPECT_EQ(atrasti, QStringList());
}

// Messages a clerk meets speak the login's language too: a save with a missing field, a delete
// question and a search that finds nothing, each worked from the menu as the clerk does.
TEST_P(ValoduTeksti, MessagesOnAClerksPathSpeakTheLanguage) {
    if (QString::fromLatin1(GetParam()) == QLatin1String("LV")) GTEST_SKIP() << "Latvian is the source";
    testlib::IzveletiesValodu(z->dati, QString::fromLatin1(GetParam()));
    Galvenais();
    auto* saraksts = Atvert<Tn_klientSaraksts>(
        cels({QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Klienti")}));
    ASSERT_TRUE(saraksts);
    testlib::Window s = klerks.on(saraksts);

    // a new client saved without a name
    klerks.inDialog([](testlib::Window& karte) { karte.press(QStringLiteral("btSave")); });
    s.press(QStringLiteral("NewKlients"));
    // the delete question, answered no: the client's name is data
    s.clickRow(0, QStringLiteral("grdKlienti"));
    const QString nosaukums = saraksts->MainSql.field(u"GNOS").asString();
    klerks.answer(ui::No);
    s.press(QStringLiteral("btDelete"));
    // a search that finds nothing
    klerks.inDialog([](testlib::Window& d) {
        d.type(QStringLiteral("shMeklet"), QStringLiteral("Nekas tads"), false);
        d.press(QStringLiteral("btMeklet"));
    });
    s.press(QStringLiteral("spMekletKlientu"));

    const QStringList redzets = klerks.shown();
    EXPECT_EQ(redzets.size(), 3) << redzets.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(latviskie(redzets, {nosaukums}), QStringList());
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLIENT WHERE GNOS IS NULL OR GNOS = ''"), 0);
}
