#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Translatable.h"
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>

namespace {
bool tulkoNeizdevas = false; // a failed insert is being reported: do not start a second report

struct Rinda {
    int isn = 0;
    QString lv, lvLong, en, ru;
};

// Valodas column for texts; `items` picks LV_LONG for Latvian radio items.
QString kolonna(const Rinda& r, bool items) {
    const QString& v = MainFormDati->Valoda;
    if (v == QLatin1String("LV")) return items ? r.lvLong : r.lv;
    if (v == QLatin1String("EN")) return r.en;
    if (v == QLatin1String("RU")) return r.ru;
    return {};
}

std::vector<Rinda> meklet(const QString& form, const QString& key, const QString& lv, bool alsoByText) {
    QString sql = QStringLiteral("SELECT ISN, LV, LV_LONG, EN, RU FROM N_VALODAS WHERE (PROGRAM = 'KV' AND "
                                 "FORM_NAME = :FORM_NAME AND COMPONENT_NAME = :COMPONENT_NAME)");
    if (alsoByText) sql += QStringLiteral(" OR (LV = :LV AND CHAR_LENGTH(LV) > 0)");
    db::Query q(*MainFormDati->ZOVADE_DB, sql);
    q.setParam(u"FORM_NAME", form.left(50));
    q.setParam(u"COMPONENT_NAME", key.left(150));
    if (alsoByText) q.setParam(u"LV", lv.left(200));
    std::vector<Rinda> out;
    for (q.open(); !q.eof(); q.next())
        out.push_back({q.field(u"ISN").asInt(), q.field(u"LV").asString(), q.field(u"LV_LONG").asString(),
                       q.field(u"EN").asString(), q.field(u"RU").asString()});
    return out;
}

// New rows go through the self-committing connection: adding a text never commits
// (or is rolled back with) another window's unfinished work.
void pievienot(const char* tag, const QString& form, const QString& key, const QString& lv,
               const db::Value& lvLong) {
    try {
        db::Connection& c = MainFormDati->AutoSavienojums();
        db::SaveScope save(c);
        db::Query q(
            c, QStringLiteral("INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, LV_LONG, "
                              "NOT_UPDATE, IEVDAT, IEVKODS) VALUES ('KV', :F, :C, :LV, :LVL, 'F', :D, :K)"));
        q.setParam(u"F", form.left(50));
        q.setParam(u"C", key.left(150));
        q.setParam(u"LV", lv.left(200));
        q.setParam(u"LVL", lvLong);
        q.setParam(u"D", QDateTime::currentDateTime());
        q.setParam(u"K", MainFormDati->LietotajaVards.left(20));
        q.exec();
        save.commit();
    } catch (const core::Error& e) {
        if (tulkoNeizdevas) return;
        tulkoNeizdevas = true;
        QString prefix;
        try {
            prefix = TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                                   QStringLiteral("Kļūda:\n"));
        } catch (...) {
            prefix = QStringLiteral("Kļūda:\n");
        }
        tulkoNeizdevas = false;
        MyErrorHandle(QString::fromLatin1(tag),
                      QStringLiteral("FORM_NAME=") + form + QStringLiteral(" COMPONENT_NAME=") + key +
                          QStringLiteral(" LV=") + lv + QLatin1Char('\n') + prefix + e.message());
    }
}

bool aktivs() {
    return MainFormDati && MainFormDati->ZOVADE_DB && MainFormDati->DbUTF8;
}
} // namespace

QString TranslateLine(const QString& formName, const QString& key, const QString& latvianText) {
    if (!aktivs() || MainFormDati->Valoda == QLatin1String("LV")) return latvianText;
    const auto rows = meklet(formName, key, latvianText, true);
    if (rows.empty() || rows.front().isn < 1) {
        if (!tulkoNeizdevas) pievienot("TranslateLine", formName, key, latvianText, db::Value());
        return latvianText;
    }
    const QString t = MainFormDati->Valoda == QLatin1String("LV") ? QString() : kolonna(rows.front(), false);
    return t.isEmpty() ? latvianText : t;
}

namespace {
// One caption: looked up by key or text; the first row with the language's column wins.
void tulkotVirsrakstu(const QString& form, const QString& key, const QString& current,
                      const std::function<void(const QString&)>& set) {
    const QString lv = current.left(200);
    const auto rows = meklet(form, key, lv, true);
    if (rows.empty()) {
        pievienot("TranslateForm", form, key, lv, QString());
        return;
    }
    for (const Rinda& r : rows) {
        const QString t = kolonna(r, false);
        if (!t.isEmpty()) {
            set(t);
            return;
        }
    }
}
} // namespace

void TranslateForm(QWidget* form, bool force) {
    if (!form || !aktivs() || !(force || MainFormDati->Valoda != QLatin1String("LV"))) return;
    const QString name = form->objectName().left(50);

    // window title: the first row only
    {
        const QString lv = form->windowTitle().left(200);
        const auto rows = meklet(name, QStringLiteral("Title"), lv, true);
        if (rows.empty())
            pievienot("TranslateForm", name, QStringLiteral("Title"), lv, db::Value());
        else if (!kolonna(rows.front(), false).isEmpty())
            form->setWindowTitle(kolonna(rows.front(), false));
    }

    const QList<QObject*> all = form->findChildren<QObject*>();
    for (QObject* o : all) {
        const QString comp = o->objectName().left(150);
        if (comp.isEmpty() || comp.startsWith(QLatin1String("qt_"))) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            tulkotVirsrakstu(name, comp, b->text(), [b](const QString& t) { b->setText(t); });
        else if (auto* l = qobject_cast<QLabel*>(o))
            tulkotVirsrakstu(name, comp, l->text(), [l](const QString& t) { l->setText(t); });
        else if (auto* g = qobject_cast<QGroupBox*>(o))
            tulkotVirsrakstu(name, comp, g->title(), [g](const QString& t) { g->setTitle(t); });
        else if (auto* a = qobject_cast<QAction*>(o))
            tulkotVirsrakstu(name, comp, a->text(), [a](const QString& t) { a->setText(t); });
        else if (auto* m = qobject_cast<QMenu*>(o))
            tulkotVirsrakstu(name, comp, m->title(), [m](const QString& t) { m->setTitle(t); });
        else if (auto* w = qobject_cast<QWidget*>(o)) {
            // a page of a tab control carries its caption on the tab
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                                         : nullptr)) {
                const int i = tabs->indexOf(w);
                if (i >= 0)
                    tulkotVirsrakstu(name, comp, tabs->tabText(i),
                                     [tabs, i](const QString& t) { tabs->setTabText(i, t); });
            }
        }

        if (auto* r = dynamic_cast<ui::RadioItems*>(o)) {
            const QString items = r->radioItems().join(QLatin1Char('\n'));
            const QString key = comp + QStringLiteral(".Items");
            const auto rows = meklet(name, key, QString(), false);
            if (rows.empty()) {
                pievienot("TranslateForm", name, key, QStringLiteral(".Items"), items);
            } else {
                const QString t = kolonna(rows.front(), true);
                if (!t.isEmpty()) r->setRadioItems(t.split(QLatin1Char('\n')));
            }
        }
        if (auto* g = dynamic_cast<ui::ColumnTitles*>(o); g && g->translatesColumnTitles()) {
            const QStringList titles = g->columnTitles();
            for (int i = 0; i < titles.size(); ++i) {
                const QString key = comp + QStringLiteral(".Caption.") + titles[i];
                const auto rows = meklet(name, key, QString(), false);
                if (rows.empty()) {
                    pievienot("TranslateForm", name, key, titles[i], QString());
                } else {
                    const QString t = kolonna(rows.front(), false);
                    if (!t.isEmpty()) g->setColumnTitle(i, t);
                }
            }
        }
    }
}
