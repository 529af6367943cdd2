#include "common/logi/TulkotLogu.h"
#include "common/data/Valodas.h"
#include "platform/core/Texts.h"
#include "platform/ui/Translatable.h"
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <functional>

namespace {
// One caption: looked up by key or text; the first row with the language's column wins.
// The Latvian wording a caption was translated from is kept on `holder` under `mark` with the text
// set, so a later pass (the login window's, after the language changed there) looks up that wording
// rather than the last translation, which no row holds as Latvian. A caption the window has set anew
// since is read as it stands.
void tulkotVirsrakstu(QObject* holder, const QByteArray& mark, const QString& form, const QString& key,
                      const QString& current, const std::function<void(const QString&)>& set) {
    const QByteArray lik = mark + "Likts";
    const QVariant bija = holder->property(mark.constData());
    const QString lv =
        (bija.isValid() && holder->property(lik.constData()).toString() == current ? bija.toString()
                                                                                   : current)
            .left(200);
    // an empty caption (a separator, a button of only a picture) has nothing to translate
    if (lv.trimmed().isEmpty()) return;
    const auto rows = ValodasRindas(form, key, lv, true);
    if (rows.empty()) {
        PievienotValodasRindu("TranslateForm", form, key, lv, QString());
        return;
    }
    for (const ValodasRinda& r : rows) {
        const QString t = ValodasTeksts(r, false);
        if (!t.isEmpty()) {
            holder->setProperty(mark.constData(), lv);
            holder->setProperty(lik.constData(), t);
            set(t);
            return;
        }
    }
}
// A caption of a widget built without a name: it has no key to look up or to be collected under, so
// only a row of the same Latvian wording can translate it, and nothing is added for it. The Latvian
// wording is kept on `holder` under `mark`, so a later pass (the login window's, after the language
// changed again) looks up the Latvian text, not the last translation, and Latvian puts it back.
void tulkotBezVarda(QObject* holder, const QByteArray& mark, const QString& current,
                    const std::function<void(const QString&)>& set) {
    const QVariant bija = holder->property(mark.constData());
    const QString lv = (bija.isValid() ? bija.toString() : current).left(200);
    if (lv.trimmed().isEmpty()) return;
    if (TulkosanasValoda() == QLatin1String("LV")) {
        if (bija.isValid()) set(bija.toString());
        return;
    }
    for (const ValodasRinda& r : ValodasRindas(QString(), QString(), lv, true)) {
        const QString t = ValodasTeksts(r, false);
        if (!t.isEmpty()) {
            if (!bija.isValid()) holder->setProperty(mark.constData(), current);
            set(t);
            return;
        }
    }
}

// A window the form owns (a dialog, a picker; not its pop-up menus) translates itself under its own name: its
// texts are already in the user's language when the owner's pass comes to them, and must not be taken for
// Latvian texts of the owner.
bool cituLogs(QObject* o, QWidget* form) {
    for (QObject* p = o; p && p != form; p = p->parent())
        if (auto* w = qobject_cast<QWidget*>(p); w && w->isWindow() && !qobject_cast<QMenu*>(w)) return true;
    return false;
}

// The caption of a widget that has one, read and set the way its class keeps it.
bool virsraksts(QObject* o, QString& current, std::function<void(const QString&)>& set) {
    if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        current = b->text();
        set = [b](const QString& t) { b->setText(t); };
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
        current = l->text();
        set = [l](const QString& t) { l->setText(t); };
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        current = g->title();
        set = [g](const QString& t) { g->setTitle(t); };
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        current = a->text();
        set = [a](const QString& t) { a->setText(t); };
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
        current = m->title();
        set = [m](const QString& t) { m->setTitle(t); };
    } else {
        return false;
    }
    return true;
}
} // namespace

void TranslateForm(QWidget* form, bool force) {
    if (!form || !TulkosanaIeslegta() || !(force || TulkosanasValoda() != QLatin1String("LV"))) return;
    const QString name = form->objectName().left(50);
    const ValodasRinduKrajums krajums;

    // window title: the first row only
    if (const QString lv = form->windowTitle().left(200); !lv.trimmed().isEmpty()) {
        const auto rows = ValodasRindas(name, QStringLiteral("Title"), lv, true);
        if (rows.empty())
            PievienotValodasRindu("TranslateForm", name, QStringLiteral("Title"), lv, db::Value());
        else if (!ValodasTeksts(rows.front(), false).isEmpty())
            form->setWindowTitle(ValodasTeksts(rows.front(), false));
    }

    const QList<QObject*> all = form->findChildren<QObject*>();
    for (QObject* o : all) {
        const QString comp = o->objectName().left(150);
        if (comp.startsWith(QLatin1String("qt_")) || cituLogs(o, form) ||
            o->property(core::kTranslatedText).toBool())
            continue;
        // a tool tip is found by its wording: a window's many hints need no key of their own
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->toolTip().isEmpty())
            tulkotBezVarda(w, "zovadeLvPadoms", w->toolTip(), [w](const QString& t) { w->setToolTip(t); });
        // so is the hint an empty field shows
        if (auto* e = qobject_cast<QLineEdit*>(o); e && !e->placeholderText().isEmpty())
            tulkotBezVarda(e, "zovadeLvNorade", e->placeholderText(),
                           [e](const QString& t) { e->setPlaceholderText(t); });
        QString teksts;
        std::function<void(const QString&)> likt;
        const bool irVirsraksts = virsraksts(o, teksts, likt);
        // a plain table's titles are cells its window wrote: only their wording can find them
        if (auto* t = qobject_cast<QTableWidget*>(o))
            for (int i = 0; i < t->columnCount(); ++i)
                if (QTableWidgetItem* h = t->horizontalHeaderItem(i))
                    tulkotBezVarda(t, "zovadeLvVirsraksts" + QByteArray::number(i), h->text(),
                                   [h](const QString& v) { h->setText(v); });
        if (comp.isEmpty()) {
            if (irVirsraksts) tulkotBezVarda(o, "zovadeLvTeksts", teksts, likt);
            if (auto* w = qobject_cast<QWidget*>(o)) {
                if (auto* tabs = qobject_cast<QTabWidget*>(
                        w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
                    const int i = tabs->indexOf(w);
                    if (i >= 0)
                        tulkotBezVarda(w, "zovadeLvCilne", tabs->tabText(i),
                                       [tabs, i](const QString& t) { tabs->setTabText(i, t); });
                }
            }
            continue;
        }
        if (irVirsraksts) tulkotVirsrakstu(o, "zovadeLvVirsraksts", name, comp, teksts, likt);
        // a page of a tab control carries its caption on the tab, whatever the page is (a picture's
        // label is a page of its own)
        if (auto* w = qobject_cast<QWidget*>(o)) {
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                                         : nullptr)) {
                const int i = tabs->indexOf(w);
                if (i >= 0)
                    tulkotVirsrakstu(w, "zovadeLvCilne", name, comp, tabs->tabText(i),
                                     [tabs, i](const QString& t) { tabs->setTabText(i, t); });
            }
        }

        if (auto* r = dynamic_cast<ui::RadioItems*>(o)) {
            const QString items = r->radioItems().join(QLatin1Char('\n'));
            const QString key = comp + QStringLiteral(".Items");
            const auto rows = ValodasRindas(name, key, QString(), false);
            if (rows.empty()) {
                PievienotValodasRindu("TranslateForm", name, key, QStringLiteral(".Items"), items);
            } else {
                const QString t = ValodasTeksts(rows.front(), true);
                if (!t.isEmpty()) r->setRadioItems(t.split(QLatin1Char('\n')));
            }
        }
        if (auto* g = dynamic_cast<ui::ColumnTitles*>(o); g && g->translatesColumnTitles()) {
            const QStringList titles = g->columnTitles();
            for (int i = 0; i < titles.size(); ++i) {
                const QString key = comp + QStringLiteral(".Caption.") + titles[i];
                const auto rows = ValodasRindas(name, key, QString(), false);
                if (rows.empty()) {
                    PievienotValodasRindu("TranslateForm", name, key, titles[i], QString());
                } else {
                    const QString t = ValodasTeksts(rows.front(), false);
                    if (!t.isEmpty()) g->setColumnTitle(i, t);
                }
            }
        }
    }
}

std::vector<ui::ColumnSpec> TulkotasKolonnas(const QString& form, const QString& grid,
                                             std::vector<ui::ColumnSpec> cols) {
    for (ui::ColumnSpec& k : cols)
        if (!k.title.trimmed().isEmpty())
            k.title = TranslateLine(form, grid + QStringLiteral(".Caption.") + k.title, k.title);
    return cols;
}
