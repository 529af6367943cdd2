#include "Apsekosana.h"
#include "app/DatuModulis.h"
#include "app/EnterPaswordForm.h"
#include "app/StartForm.h"
#include "common/output/Dizainers.h"
#include "designer/KorvelaMain.h"
#include "designer/Redaktors.h"
#include "platform/chart/Chart.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Preview.h"
#include "platform/ui/Grid.h"
#include "tests/testlib/StandIn.h"
#include "tests/testlib/Valoda.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>
#include <cstdio>

using apsek::Apsekosana;
using apsek::Vieta;

namespace {

// Proper names a window shows the same in every language: the programs', the peers' and the
// authorities' own names.
const QStringList& ipasvardi() {
    static const QStringList v = [] {
        QStringList out;
        QFile f(QString::fromLocal8Bit(qgetenv("ZOVADE_SOURCE_DIR")) +
                QStringLiteral("/tests/app/apsekosana/tulkojumu_ipasvardi.txt"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& l : f.readAll().split('\n'))
                if (const QString t = QString::fromUtf8(l).trimmed(); !t.isEmpty() && !t.startsWith(u'#'))
                    out << t;
        std::sort(out.begin(), out.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return out;
    }();
    return v;
}

// The texts the windows still show in Latvian, set by their code past the translation: "LANG window:
// text" lines of tulkojumi_vel_trukst.txt, each taken off once its window translates it.
const QSet<QString>& velTrukst() {
    static const QSet<QString> v = [] {
        QSet<QString> out;
        QFile f(QString::fromLocal8Bit(qgetenv("ZOVADE_SOURCE_DIR")) +
                QStringLiteral("/tests/app/apsekosana/tulkojumi_vel_trukst.txt"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& l : f.readAll().split('\n'))
                if (const QString t = QString::fromUtf8(l); !t.trimmed().isEmpty() && !t.startsWith(u'#'))
                    out << t;
        return out;
    }();
    return v;
}

// What the walk found against tulkojumi_vel_trukst.txt: each text it lacks fails, and so does each
// of its lines beginning with `sakums` that was not found.
void salidzinatArSarakstu(const QStringList& atrasti, const QString& sakums) {
    QStringList jauni, vairsNe;
    for (const QString& a : atrasti)
        if (!velTrukst().contains(QString(a).replace(u'\n', QStringLiteral("\\n")))) jauni << a;
    for (const QString& l : velTrukst())
        if ((l.startsWith(sakums + QLatin1Char(':')) || l.startsWith(sakums + QLatin1Char('>')) ||
             l.startsWith(sakums + QLatin1Char(' '))) &&
            !atrasti.contains(QString(l).replace(QStringLiteral("\\n"), QStringLiteral("\n"))))
            vairsNe << l;
    EXPECT_EQ(jauni, QStringList()) << "texts still in Latvian";
    EXPECT_EQ(vairsNe, QStringList()) << "translated now: take them off tulkojumi_vel_trukst.txt";
}

// A text that is a figure, a code or a mark, not wording: fewer than two letters side by side.
bool navVardu(const QString& t) {
    static const QRegularExpression vards(QStringLiteral("\\p{L}\\p{L}"));
    return !vards.match(t).hasMatch();
}

// The wording a window or dialog shows by itself, whoever set it: its title, labels, buttons, frames,
// tabs, column titles, status line, menus and tool-bar commands, and their tool tips, and the choices
// of a closed list (its data names are told apart later); not what fields, lists and pickers hold.
QStringList redzamais(QWidget* w) {
    QStringList out{w->windowTitle()};
    const auto ar = [&out](const QString& t, const QString& padoms) {
        out << QString(t).remove(QLatin1Char('&')).trimmed() << padoms.trimmed();
    };
    const auto izvelne = [&](QAction* a, const auto& pati) -> void {
        if (!a->isVisible() || a->isSeparator()) return;
        ar(a->text(), a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString() : a->toolTip());
        if (a->menu())
            for (QAction* r : a->menu()->actions())
                pati(r, pati);
    };
    for (QWidget* x : w->findChildren<QWidget*>()) {
        if (!x->isVisible() || x->window() != w) continue;
        if (auto* l = qobject_cast<QLabel*>(x))
            ar(l->text(), l->toolTip());
        else if (auto* b = qobject_cast<QAbstractButton*>(x))
            ar(b->text(), b->toolTip());
        else if (auto* g = qobject_cast<QGroupBox*>(x))
            ar(g->title(), g->toolTip());
        else if (auto* t = qobject_cast<QTabWidget*>(x))
            for (int i = 0; i < t->count(); ++i)
                ar(t->tabText(i), t->tabToolTip(i));
        else if (auto* s = qobject_cast<QStatusBar*>(x))
            out << s->currentMessage();
        else if (auto* k = qobject_cast<QComboBox*>(x);
                 k && !k->isEditable() && !qobject_cast<QFontComboBox*>(k) && k->count() <= 40)
            // a short closed list's choices are the program's own words (a kind, a colour); a long one
            // lists the firm's data
            for (int i = 0; i < k->count(); ++i) {
                // the machine's fonts are named by their makers
                static const QStringList fonti = QFontDatabase::families();
                if (const QString t = k->itemText(i).trimmed(); !fonti.contains(t)) out << t;
            }
        else if (auto* e = qobject_cast<QLineEdit*>(x))
            // what an empty field says it is for (a search box's hint)
            ar(e->placeholderText(), e->toolTip());
        else if (auto* ch = dynamic_cast<chart::View*>(x)) {
            out << ch->model().title;
            if (ch->model().legend)
                for (const chart::Series& s : ch->model().series)
                    out << s.title.trimmed();
        } else if (auto* v = qobject_cast<QTableView*>(x); v && v->model())
            for (int i = 0; i < v->model()->columnCount(); ++i) {
                if (v->isColumnHidden(i)) continue;
                out << v->model()->headerData(i, Qt::Horizontal).toString().replace(u'\n', u' ');
            }
        else if (auto* tr = qobject_cast<QTreeView*>(x); tr && tr->model() && !tr->isHeaderHidden())
            for (int i = 0; i < tr->model()->columnCount(); ++i)
                out << tr->model()->headerData(i, Qt::Horizontal).toString().replace(u'\n', u' ');
        else if (auto* m = qobject_cast<QMenuBar*>(x))
            for (QAction* a : m->actions())
                izvelne(a, izvelne);
        else if (auto* tb = qobject_cast<QToolBar*>(x))
            for (QAction* a : tb->actions())
                izvelne(a, izvelne);
        else if (!x->toolTip().isEmpty())
            out << x->toolTip().trimmed();
    }
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

// What the designer's trees name: the bands and elements of the layout it made itself.
QStringList kokaTeksti(QWidget* w) {
    QStringList out;
    // a field of the data file is named by its column
    static const QRegularExpression kolonna(QStringLiteral("^[A-Z0-9_]+$"));
    const std::function<void(QTreeWidgetItem*)> zars = [&](QTreeWidgetItem* it) {
        if (const QString t = it->text(0).trimmed(); !kolonna.match(t).hasMatch()) out << t;
        for (int i = 0; i < it->childCount(); ++i)
            zars(it->child(i));
    };
    for (QTreeWidget* t : w->findChildren<QTreeWidget*>())
        if (t->isVisible() && t->window() == w)
            for (int i = 0; i < t->topLevelItemCount(); ++i)
                zars(t->topLevelItem(i));
    out.removeAll(QString());
    return out;
}

// What tells a Latvian text from the language's own: the firm's names and the proper names, and the
// language rows of the signed-in database.
class ValoduParbaude : public Apsekosana {
protected:
    // The firm's own names, wherever a window shows them: what its records are called.
    void lasitDatus() {
        for (const char* sql :
             {"SELECT GNOS FROM N_KLIENT", "SELECT GNOS FROM N_DEPART", "SELECT GNOS FROM N_PRGRUP",
              "SELECT GNOS FROM N_KLPREC", "SELECT GNOS FROM N_AGENTS", "SELECT ISIORGNOS FROM N_ISI",
              "SELECT ISIORGADR FROM N_ISI", "SELECT GNOS FROM N_VALUTA", "SELECT GNOS FROM N_MERVIEN"}) {
            try {
                db::Query q(c(), QString::fromLatin1(sql));
                for (q.open(); !q.eof(); q.next())
                    if (const QString v = q.field(0).asString().trimmed(); v.size() > 1) dati << v;
            } catch (const core::Error&) {
                // a table the demonstration firm does not fill names nothing
            }
        }
        // the names the firm gave its sixteen prices
        QStringList cenas;
        for (int n = 1; n <= 16; ++n)
            cenas << QStringLiteral("ISICENA%1NOS").arg(n);
        db::Query q(c(),
                    QStringLiteral("SELECT ") + cenas.join(QLatin1Char(',')) + QStringLiteral(" FROM N_ISI"));
        for (q.open(); !q.eof(); q.next())
            for (int n = 0; n < 16; ++n)
                if (const QString v = q.field(n).asString().trimmed(); v.size() > 1) dati << v;
        dati << ipasvardi();
        std::sort(dati.begin(), dati.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }

    // A text still in its Latvian wording: one holding a letter only Latvian writes, or one the
    // language rows hold as Latvian that no row gives as the language's wording.
    bool latviski(const QString& teksts, const QString& kolonna) {
        // a window reads the same texts on every page and in every dialog: each is judged once
        const QString atslega = kolonna + QLatin1Char('|') + teksts;
        if (const auto i = spriedumi.constFind(atslega); i != spriedumi.cend()) return *i;
        const bool ir = latviskiTeksts(teksts, kolonna);
        spriedumi.insert(atslega, ir);
        return ir;
    }
    bool latviskiTeksts(const QString& teksts, const QString& kolonna) {
        QString bez = teksts;
        for (const QString& d : dati)
            bez.replace(d, QStringLiteral(" "));
        if (navVardu(bez)) return false;
        static const QRegularExpression burti(QStringLiteral("[āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ]"));
        if (burti.match(bez).hasMatch()) return true;
        // a sentence whose place was never filled
        static const QRegularExpression vieta(QStringLiteral("%[1-9]"));
        if (vieta.match(bez).hasMatch()) return true;
        static const QRegularExpression vardi(QStringLiteral("\\p{L}{3,}"));
        // a file's path or an address (a link, a host with its port) is data, whatever its words
        static const QRegularExpression cels(QStringLiteral("\\S*[/\\\\]\\S*|\\S+\\.\\S+:\\d+"));
        const QSet<QString>& svesi = svesiVardi(kolonna);
        for (auto i = vardi.globalMatch(QString(bez).replace(cels, QStringLiteral(" "))); i.hasNext();)
            if (svesi.contains(i.next().captured().toLower())) return true;
        const QString t = bez.trimmed();
        if (const auto i = zinami.constFind(t); i != zinami.cend()) return *i;
        const bool ir = db::scalar<int>(c(),
                                        QStringLiteral("SELECT COUNT(*) FROM N_VALODAS WHERE LV = :T AND NOT "
                                                       "EXISTS (SELECT 1 FROM N_VALODAS W WHERE W.%1 = :T)")
                                            .arg(kolonna),
                                        {{QStringLiteral("T"), t.left(200)}}) > 0;
        zinami.insert(t, ir);
        return ir;
    }

    // The words the language rows give Latvian texts (in Russian, English ones too) and never a text of
    // the language: a text holding one is left untranslated though no letter of it shows that.
    const QSet<QString>& svesiVardi(const QString& kolonna) {
        static std::map<QString, QSet<QString>> v;
        if (const auto i = v.find(kolonna); i != v.end()) return i->second;
        static const QRegularExpression vardi(QStringLiteral("\\p{L}{3,}"));
        const auto vardos = [](const QString& t, QSet<QString>& kur) {
            for (auto i = vardi.globalMatch(t); i.hasNext();)
                kur << i.next().captured().toLower();
        };
        QSet<QString> svesi, savi;
        db::Query q(c(), QStringLiteral("SELECT LV, LV_LONG, EN, RU FROM N_VALODAS"));
        for (q.open(); !q.eof(); q.next()) {
            vardos(q.field(0).asString(), svesi);
            vardos(q.field(1).asString(), svesi);
            vardos(q.field(kolonna == QLatin1String("RU") ? 3 : 2).asString(), savi);
            if (kolonna == QLatin1String("RU")) vardos(q.field(2).asString(), svesi);
        }
        for (const QString& d : ipasvardi())
            vardos(d, savi);
        return v[kolonna] = svesi.subtract(savi);
    }

    // What the messages told and the file dialogs asked since the `failuBija`th one say in Latvian, each
    // as "kur message: text" or "kur file dialog: text".
    QStringList zinasUnFailuDialogi(const QString& kur, const QString& kolonna, size_t failuBija) {
        QStringList atrasti;
        for (const QString& zina : atbildes.shown)
            if (latviski(zina, kolonna)) atrasti << kur + QStringLiteral(" message: ") + zina;
        for (size_t i = failuBija; i < klerks.filesAsked().size(); ++i) {
            const auto& f = klerks.filesAsked()[i];
            QStringList teksti{f.title};
            const QStringList filtrs = f.filter.split(QLatin1Char('|'));
            for (int k = 0; k < filtrs.size(); k += 2)
                teksti << filtrs[k];
            for (const QString& t : teksti)
                if (latviski(t, kolonna)) atrasti << kur + QStringLiteral(" file dialog: ") + t;
        }
        return atrasti;
    }

    // The texts found are added to the file ZOVADE_VALODAS_SARAKSTS names, one a line, for the translator;
    // beside it, in FILE.rindas, the language rows they were looked up by that lack the language's
    // wording (form, key, Latvian text, tab-separated), as `scripts/valodas xlsx` takes them. A text found
    // with no row of its own there bypassed the translation.
    void pierakstit(const QStringList& atrasti, const QString& kolonna = {}) {
        const QByteArray cels = qgetenv("ZOVADE_VALODAS_SARAKSTS");
        if (cels.isEmpty()) return;
        QFile out(QString::fromLocal8Bit(cels));
        if (out.open(QIODevice::WriteOnly | QIODevice::Append))
            for (const QString& a : atrasti)
                out.write((QString(a).replace(u'\n', QStringLiteral("\\n")) + u'\n').toUtf8());
        if (kolonna.isEmpty() || atrasti.isEmpty()) return;
        QSet<QString> teksti;
        for (const QString& a : atrasti)
            teksti << a.section(QStringLiteral(": "), 1);
        QFile rindas(QString::fromLocal8Bit(cels) + QStringLiteral(".rindas"));
        if (!rindas.open(QIODevice::WriteOnly | QIODevice::Append)) return;
        db::Query q(c(),
                    QStringLiteral("SELECT FORM_NAME, COMPONENT_NAME, LV FROM N_VALODAS WHERE PROGRAM = 'KV' "
                                   "AND (%1 IS NULL OR %1 = '') AND LV <> '.Items'")
                        .arg(kolonna));
        for (q.open(); !q.eof(); q.next()) {
            const QString lv = q.field(2).asString();
            if (!teksti.contains(QString(lv).remove(QLatin1Char('&')).trimmed())) continue;
            rindas.write((QStringList{q.field(0).asString(), q.field(1).asString(),
                                      QString(lv).replace(u'\n', QStringLiteral("\\n"))}
                              .join(u'\t') +
                          u'\n')
                             .toUtf8());
        }
    }

    QStringList dati;
    QHash<QString, bool> zinami, spriedumi;
};

// Windows a command opens beside the one walked (a list editor, not a modal dialog, which the dialog
// guard hands over): each is read once as it stands shown, before the walk closes it again.
class BlakusLogi : public QObject {
public:
    BlakusLogi(QWidget* walked, std::function<void(QWidget*)> lasit)
        : m_walked(walked), m_lasit(std::move(lasit)) {
        qApp->installEventFilter(this);
    }
    ~BlakusLogi() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow() || w == m_walked || w->isModal() || qobject_cast<QMenu*>(w) ||
            (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog) || m_lasiti.contains(w) ||
            !w->parentWidget())
            return false;
        m_lasiti.insert(w);
        QPointer<QWidget> p(w);
        // once its own showing has run (its rows read, its texts translated)
        QTimer::singleShot(0, this, [this, p] {
            if (p && p->isVisible()) m_lasit(p);
        });
        return false;
    }

private:
    QWidget* m_walked;
    std::function<void(QWidget*)> m_lasit;
    QSet<QWidget*> m_lasiti;
};

class TulkojumuApsekosana : public ValoduParbaude,
                            public ::testing::WithParamInterface<std::tuple<Vieta, const char*>> {
protected:
    // The first row of each list of `w` in view made current, as the clerk clicks it: a line panel, a
    // card's page or a header then shows that row.
    void pirmasRindasTekosas(QWidget* w) {
        QPointer<QWidget> p(w);
        for (ui::Grid* g : ui::Grid::gridsOf(w)) {
            if (!p || !p->isVisible()) return;
            if (g->objectName().isEmpty() || !g->isVisible() || !g->model() || g->model()->rowCount() == 0)
                continue;
            try {
                klerks.on(w).clickRow(0, g->objectName());
            } catch (const std::exception&) {
                // what the program's error handler would show; the reading goes on
            }
        }
    }
    // `w` read as the clerk sees it with data: with the first row of each list current, then on each
    // page of each of its tab controls in turn (the page a record is edited on with that record), the
    // page it opened on turned back to last.
    void lasitLapas(const QString& id, QWidget* w,
                    const std::function<void(const QString&, QWidget*)>& parbaudit) {
        QPointer<QWidget> p(w);
        pirmasRindasTekosas(w);
        if (!p || !p->isVisible()) return;
        parbaudit(id, w);
        QList<QPointer<QTabWidget>> lapas;
        for (QTabWidget* t : w->findChildren<QTabWidget*>())
            if (t->window() == w) lapas << t;
        for (QPointer<QTabWidget>& t : lapas) {
            if (!p || !p->isVisible() || !t || !t->isVisible()) continue;
            const int bija = t->currentIndex();
            for (int i = 0; i < t->count(); ++i) {
                if (!p || !p->isVisible() || !t || !t->isVisible()) break;
                if (i == bija || !t->isTabEnabled(i) || !t->tabBar()->isTabVisible(i)) continue;
                try {
                    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                    QApplication::processEvents();
                } catch (const std::exception&) {
                    continue;
                }
                if (!p || !p->isVisible()) break;
                pirmasRindasTekosas(w);
                if (p && p->isVisible()) parbaudit(id, w);
            }
            if (p && p->isVisible() && t && t->isVisible() && t->currentIndex() != bija && bija >= 0) {
                try {
                    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(bija).center());
                    QApplication::processEvents();
                } catch (const std::exception&) {
                }
            }
        }
    }
    // The record the window's list opens (a card, a document), read as `lasitLapas` reads a window.
    void lasitIerakstu(const QString& id, QWidget* w,
                       const std::function<void(const QString&, QWidget*)>& parbaudit) {
        QAbstractItemView* s = ierakstuSaraksts(w);
        if (!s) return;
        const QList<QPersistentModelIndex> rindas = pirmasRindas(s, 1);
        if (rindas.isEmpty()) return;
        klikskis(s, rindas.first());
        if (!w->isVisible()) return;
        atvertIerakstu(w, s, rindas.first(), [&](QWidget* k) {
            if (k == w) return; // the list's own window, already read
            testlib::showAndSettle(k);
            lasitLapas(id + QLatin1Char('>') +
                           (k->objectName().isEmpty() ? QString::fromLatin1(k->metaObject()->className())
                                                      : k->objectName()),
                       k, parbaudit);
        });
    }
    // The window worked in `valoda` by a writer: the record its list opens (else the window itself,
    // where it offers "Saglabāt") gets the sweep's bad input and is saved, once with its text fields
    // cleared; what its messages, dialogs and file dialogs then say in Latvian, as "where: text".
    QStringList rakstit(const Vieta& v, const QString& valoda) {
        const QString kolonna = valoda == QLatin1String("RU") ? QStringLiteral("RU") : QStringLiteral("EN");
        testlib::IzveletiesValodu(z->dati, valoda);
        Galvenais(false);
        tikaiZinas = true;
        const QString kur = valoda + QStringLiteral(" writer ") + v.id;
        QStringList atrasti;
        const auto parbaudit = [&](const QString& id, QWidget* w) {
            for (const QString& t : redzamais(w))
                if (latviski(t, kolonna))
                    atrasti << valoda + QStringLiteral(" writer ") + id + QStringLiteral(": ") + t;
        };
        dialogi.dialogs = [&](QWidget* d) { parbaudit(dialogaId(v.id, d), d); };
        atbildes.shown.clear();
        const size_t failuBija = klerks.filesAsked().size();
        // a number field drops letters as they are typed: what it refuses is a number badly written
        const auto ievade = [&](const QString& id, QWidget* forma, bool saglabat) {
            QPointer<QWidget> f(forma);
            nederigaIevade(id, forma, QStringLiteral("1-2"), saglabat);
            if (f && f->isVisible()) nederigaIevade(id, forma, QStringLiteral("1-2"), saglabat, QString());
        };
        atvert(v, [&](QWidget* w) {
            QPointer<QWidget> logs(w);
            if (!rakstitajaIeraksts(v.id, w, [&](const QString& id, QWidget* k) { ievade(id, k, true); }) &&
                logs && logs->isVisible() && komanda(w, QStringLiteral("Saglabāt")))
                ievade(v.id, w, true);
        });
        dialogi.dialogs = nullptr;
        atrasti << zinasUnFailuDialogi(kur, kolonna, failuBija);
        atrasti.removeDuplicates();
        return atrasti;
    }
    // The window walked in `valoda` by the view-only user (so no command writes): what it, each dialog
    // its commands open, each message and each file dialog shows in Latvian, as "where: text".
    QStringList staigat(const Vieta& v, const QString& valoda) {
        const QString kolonna = valoda == QLatin1String("RU") ? QStringLiteral("RU") : QStringLiteral("EN");
        testlib::IzveletiesValodu(z->dati, valoda);
        Galvenais(true);
        // a row that no right reaches is not on a view-only user's menu at all
        if (!v.izvelne.isEmpty())
            if (QAction* a = forma->Item(v.izvelne); a && !a->isVisible()) return {};
        atbildes.shown.clear();
        QStringList atrasti;
        const auto parbaudit = [&](const QString& kur, QWidget* w) {
            for (const QString& t : redzamais(w))
                if (latviski(t, kolonna))
                    atrasti << valoda + QLatin1Char(' ') + kur + QStringLiteral(": ") + t;
        };
        int logaDzilums = 0;
        dialogi.dialogs = [&](QWidget* d) {
            const QString id = v.id + QLatin1Char('>') +
                               (d->objectName().isEmpty() ? QString::fromLatin1(d->metaObject()->className())
                                                          : d->objectName());
            if (dialogi.depth > logaDzilums && dialogi.depth <= logaDzilums + 2) {
                lasitLapas(id, d, parbaudit);
                spiestVisu(id, d);
            } else {
                parbaudit(id, d);
            }
        };
        const size_t failuBija = klerks.filesAsked().size();
        const QString kluda = atvert(v, [&](QWidget* w) {
            logaDzilums = dialogi.depth;
            QPointer<QWidget> p(w);
            parbaudit(v.id, w);
            lasitLapas(v.id, w, parbaudit);
            if (p && p->isVisible()) lasitIerakstu(v.id, w, parbaudit);
            const BlakusLogi blakus(w, [&](QWidget* b) { lasitLapas(dialogaId(v.id, b), b, parbaudit); });
            if (p && p->isVisible()) spiestVisu(v.id, w);
        });
        dialogi.dialogs = nullptr;
        if (!kluda.isEmpty())
            atrasti << valoda + QLatin1Char(' ') + v.id + QStringLiteral(" did not open: ") + kluda;
        atrasti << zinasUnFailuDialogi(valoda + QLatin1Char(' ') + v.id, kolonna, failuBija);
        // a text read on several pages of the window is one text
        atrasti.removeDuplicates();
        return atrasti;
    }
};

} // namespace

// After an English or a Russian login every window the sweep opens, each dialog its commands open, each
// message it says and each file dialog it asks with speaks that language: no caption, label, column
// title, tool tip, menu row or message is left in its Latvian wording. What the firm's data holds
// (names, numbers, codes) and the proper names of tulkojumu_ipasvardi.txt are not wording; the texts
// windows still set past the translation are held to tulkojumi_vel_trukst.txt, which only shrinks. With
// ZOVADE_VALODAS_SARAKSTS set the texts found are added to that file, one a line, for the translator.
TEST_P(TulkojumuApsekosana, LeavesNoLatvianText) {
    const Vieta& v = std::get<0>(GetParam());
    skatitajs = true;
    if (izlaist(v)) GTEST_SKIP() << "listed as not walked";
    lasitDatus();
    pasreizejais = v.id;
    const QStringList atrasti = staigat(v, QString::fromLatin1(std::get<1>(GetParam())));
    pierakstit(atrasti, QString::fromLatin1(std::get<1>(GetParam())) == QLatin1String("RU")
                            ? QStringLiteral("RU")
                            : QStringLiteral("EN"));
    // what a window still says in Latvian today is listed, so the list only shrinks
    salidzinatArSarakstu(atrasti, QString::fromLatin1(std::get<1>(GetParam())) + QLatin1Char(' ') + v.id);
}

namespace {
// The writer's walk, in Russian alone: a refusal built past the translation is Latvian in either
// language, and Russian also shows an English text left in it.
class RakstitajaValoda : public TulkojumuApsekosana {};
} // namespace

// A writer's bad input saved in each window with a save (the record its list opens, else the window's
// own fields), once more with the text fields left empty: every refusal, question and dialog it then
// meets speaks the session's language too.
TEST_P(RakstitajaValoda, AWritersRefusalsSpeakTheLanguage) {
    const Vieta& v = std::get<0>(GetParam());
    if (izlaist(v)) GTEST_SKIP() << "listed as not walked";
    lasitDatus();
    pasreizejais = v.id;
    const QString valoda = QString::fromLatin1(std::get<1>(GetParam()));
    const QStringList atrasti = rakstit(v, valoda);
    pierakstit(atrasti, valoda == QLatin1String("RU") ? QStringLiteral("RU") : QStringLiteral("EN"));
    salidzinatArSarakstu(atrasti, valoda + QStringLiteral(" writer ") + v.id);
}

namespace {
std::string vardsValoda(const ::testing::TestParamInfo<std::tuple<Vieta, const char*>>& i) {
    return apsek::nosaukums({std::get<0>(i.param), i.index}) + "_" + std::get<1>(i.param);
}
} // namespace

namespace {
class GalvenaLogaValoda : public ValoduParbaude, public ::testing::WithParamInterface<const char*> {};
} // namespace

// The main window after an English or a Russian login: its menus and tool bars speak that language.
TEST_P(GalvenaLogaValoda, TheMainWindowsMenusSpeakTheLanguage) {
    const QString valoda = QString::fromLatin1(GetParam());
    const QString kolonna = valoda == QLatin1String("RU") ? QStringLiteral("RU") : QStringLiteral("EN");
    lasitDatus();
    // the start window is made before the login chooses the language, as the program starts
    StartForm = new TStartForm(nullptr);
    testlib::IzveletiesValodu(z->dati, valoda);
    TMainForm& g = Galvenais(false);
    testlib::showAndSettle(&g);
    QStringList atrasti;
    for (const QString& t : redzamais(&g))
        if (latviski(t, kolonna)) atrasti << valoda + QStringLiteral(" main window: ") + t;
    // "Par sistēmu" shows the start window again
    g.Item(QStringLiteral("Parsistmu1"))->trigger();
    QApplication::processEvents();
    for (const QString& t : redzamais(StartForm))
        if (latviski(t, kolonna)) atrasti << valoda + QStringLiteral(" main window>StartForm: ") + t;
    // the login dialog its first showing made went with it
    delete StartForm;
    StartForm = nullptr;
    EnterPasword = nullptr;
    pierakstit(atrasti, kolonna);
    salidzinatArSarakstu(atrasti, valoda + QStringLiteral(" main window"));
}

INSTANTIATE_TEST_SUITE_P(Valodas, GalvenaLogaValoda, ::testing::Values("EN", "RU"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

INSTANTIATE_TEST_SUITE_P(Izvelne, TulkojumuApsekosana,
                         ::testing::Combine(::testing::ValuesIn(apsek::izvelnesRindas()),
                                            ::testing::Values("EN", "RU")),
                         vardsValoda);
INSTANTIATE_TEST_SUITE_P(Logi, TulkojumuApsekosana,
                         ::testing::Combine(::testing::ValuesIn(apsek::registraLogi()),
                                            ::testing::Values("EN", "RU")),
                         vardsValoda);
INSTANTIATE_TEST_SUITE_P(Izvelne, RakstitajaValoda,
                         ::testing::Combine(::testing::ValuesIn(apsek::izvelnesRindas()),
                                            ::testing::Values("RU")),
                         vardsValoda);
INSTANTIATE_TEST_SUITE_P(Logi, RakstitajaValoda,
                         ::testing::Combine(::testing::ValuesIn(apsek::registraLogi()),
                                            ::testing::Values("RU")),
                         vardsValoda);

namespace {

// The designer as the program starts it from a session in one language.
class KorvelaValodas : public ValoduParbaude, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        rep::setPreviewRunner({});
        QDir::setCurrent(sakumaMape);
        ValoduParbaude::TearDown();
    }
    // The arguments the program hands the designer for a new layout over a goods list, the language
    // rows it writes beside the data file with them: a stand-in in the designer's place records them.
    QStringList argumenti() {
        QDir::setCurrent(tmp.path());
        if (!QFile::exists(KorvelaFails()))
            EXPECT_TRUE(QFile::copy(QStringLiteral(KORVELA_STANDIN), KorvelaFails()));
        QFile::remove(tmp.file(QStringLiteral("args.txt")));
        const QString dati = QRDesignReport(
            c(), {QStringLiteral("SELECT ISN, GNOS, ARTIKULS, PARDCENA1 FROM N_KLPREC"), {}}, nullptr, 1,
            false, 0, 0, {}, {}, false, [](const QString& t) { ui::msg().show(t); });
        EXPECT_FALSE(dati.isEmpty());
        EXPECT_TRUE(testlib::waitForFile(tmp.file(QStringLiteral("data.txt"))));
        QFile f(tmp.file(QStringLiteral("args.txt")));
        QStringList a;
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& l : f.readAll().split('\n'))
                if (!l.isEmpty()) a << QString::fromUtf8(l);
        return a;
    }
    // One run of the designer on `a`, every window, dialog, message and file dialog it shows checked by
    // `parbaudit`; the commands of its windows and their dialogs pressed (questions answered no,
    // dialogs and file dialogs cancelled).
    void darbs(const QStringList& a, const std::function<void(const QString&, QWidget*)>& parbaudit) {
        dialogi.dialogs = [&](QWidget* d) {
            const QString id = QStringLiteral("Korvela>") + d->objectName();
            parbaudit(id, d);
            if (dialogi.depth <= 3) spiestVisu(id, d);
        };
        rep::setPreviewRunner([&](rep::PreviewDialog& p) {
            testlib::showAndSettle(&p);
            parbaudit(QStringLiteral("Korvela>") + p.objectName(), &p);
            p.hide();
        });
        TKorvelaMain forma(a);
        bool beidzas = false;
        forma.setBeigas([&] { beidzas = true; });
        forma.Darbs();
        EXPECT_TRUE(beidzas) << a.join(QLatin1Char(' ')).toStdString();
        parbaudit(QStringLiteral("Korvela>TKorvelaMain"), &forma);
        dialogi.dialogs = nullptr;
        rep::setPreviewRunner({});
    }
    QString sakumaMape = QDir::currentPath();
};

} // namespace

// Started as the program starts it from an English or a Russian session (the language its fifth
// argument, its rows beside the data file), the designer speaks that language in every window it
// shows: the editor with its commands and tool tips, the new-layout wizard, the page setup, the
// preview, its messages (no data file, no layout, a layout it cannot read) and its file dialogs. What
// the data holds and the proper names of tulkojumu_ipasvardi.txt are not wording.
TEST_P(KorvelaValodas, EveryWindowAndMessageOfTheDesignerSpeaksTheSessionsLanguage) {
    const QString valoda = QString::fromLatin1(GetParam());
    const QString kolonna = valoda == QLatin1String("RU") ? QStringLiteral("RU") : QStringLiteral("EN");
    lasitDatus();
    testlib::IzveletiesValodu(z->dati, valoda);
    const QStringList a = argumenti();
    ASSERT_EQ(a.size(), 5) << a.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(a[4], QLatin1Char('-') + valoda);
    QStringList atrasti;
    const auto parbaudit = [&](const QString& kur, QWidget* w) {
        for (const QString& t : redzamais(w) + kokaTeksti(w))
            if (latviski(t, kolonna)) atrasti << valoda + QLatin1Char(' ') + kur + QStringLiteral(": ") + t;
    };
    atbildes.shown.clear();
    const size_t failuBija = klerks.filesAsked().size();

    // a new layout: the wizard, then the editor and every command of both
    darbs(a, parbaudit);
    // a layout over the data: the preview
    const QString dati = a[2].mid(1).remove(QLatin1Char('"'));
    const QString qr2 = tmp.file(QStringLiteral("Saraksts.QR2"));
    {
        db::MemTable t;
        t.loadFromFile(dati);
        t.open();
        korvela::Modelis m;
        korvela::Vednis v;
        v.lauki = {QStringLiteral("GNOS"), QStringLiteral("ARTIKULS")};
        m.jauns(v);
        m.saglabat(qr2);
    }
    QStringList ar = a;
    ar[0] = QStringLiteral("-\"%1\"").arg(qr2);
    darbs(ar, parbaudit);
    // its messages: a layout that is not there, one it cannot read, a data file that is not there
    ar[0] = QStringLiteral("-\"%1\"").arg(tmp.file(QStringLiteral("nav.QR2")));
    darbs(ar, parbaudit);
    const QString bojats = tmp.file(QStringLiteral("bojats.QR2"));
    {
        QFile f(bojats);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<nav izkartojums");
    }
    ar[0] = QStringLiteral("-\"%1\"").arg(bojats);
    darbs(ar, parbaudit);
    ar = a;
    ar[2] = QStringLiteral("-\"%1\"").arg(tmp.file(QStringLiteral("nav.xml")));
    darbs(ar, parbaudit);

    atrasti << zinasUnFailuDialogi(valoda + QStringLiteral(" Korvela"), kolonna, failuBija);
    atrasti.removeDuplicates();
    pierakstit(atrasti, kolonna);
    salidzinatArSarakstu(atrasti, valoda + QStringLiteral(" Korvela"));
    // the walk reached the designer's windows
    EXPECT_GE(dialogi.ran.size(), 4) << dialogi.ran.join(QStringLiteral(", ")).toStdString();
    std::fprintf(stderr, "Walked the designer in %s: %s\n", GetParam(),
                 dialogi.ran.join(QStringLiteral(", ")).toUtf8().constData());
}

INSTANTIATE_TEST_SUITE_P(Valodas, KorvelaValodas, ::testing::Values("EN", "RU"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

namespace {

// The login dialog, which opens before any session: its language is the one its box is set to.
class PieteiksanasValoda : public ValoduParbaude, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        delete EnterPasword;
        EnterPasword = nullptr;
        delete StartForm;
        StartForm = nullptr;
        sesija.Atvienot();
        ValoduParbaude::TearDown();
    }
    TMainFormDati sesija;
};

} // namespace

// The login dialog opened in Latvian over the demonstration firm's database, its language box then set to
// English or Russian as the clerk does: every text it shows, the database list's commands among them,
// and the dialogs its commands to add and to edit a database open, speak the language chosen.
TEST_P(PieteiksanasValoda, TheLoginDialogSpeaksTheLanguageChosenInIt) {
    const QString valoda = QString::fromLatin1(GetParam());
    const QString kolonna = valoda == QLatin1String("RU") ? QStringLiteral("RU") : QStringLiteral("EN");
    lasitDatus();
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Bazes"), true));
        r.writeString(QStringLiteral("FIRMA"), z->tdb.path());
    }
    UzstaditProgrammasSesiju(&sesija);
    StartForm = new TStartForm(nullptr);
    EnterPasword = new TEnterPasword(StartForm);
    testlib::showAndSettle(EnterPasword);
    QStringList atrasti;
    const auto parbaudit = [&](const QString& kur, QWidget* w) {
        for (const QString& t : redzamais(w))
            if (latviski(t, kolonna)) atrasti << valoda + QLatin1Char(' ') + kur + QStringLiteral(": ") + t;
    };
    testlib::Window w = klerks.on(EnterPasword);
    w.select(QStringLiteral("cmbLanguage"),
             valoda == QLatin1String("RU") ? QStringLiteral("Русский") : QStringLiteral("English"));
    parbaudit(QStringLiteral("TEnterPasword"), EnterPasword);
    dialogi.dialogs = [&](QWidget* d) { parbaudit(QStringLiteral("TEnterPasword>") + d->objectName(), d); };
    w.press(QStringLiteral("btPievienotDB"));
    w.press(QStringLiteral("btLabotDB"));
    dialogi.dialogs = nullptr;
    EXPECT_EQ(dialogi.ran.size(), 2) << dialogi.ran.join(QStringLiteral(", ")).toStdString();
    pierakstit(atrasti);
    EXPECT_EQ(atrasti, QStringList()) << "texts of the login dialog still in Latvian";
}

INSTANTIATE_TEST_SUITE_P(Valodas, PieteiksanasValoda, ::testing::Values("EN", "RU"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });
