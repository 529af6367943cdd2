/*
 * Picks the designer's language, sets the translator for it and rewrites a built window's wording
 * in place. The language code selects the file of text rows, such as Korvela.EN.tsv, and the same
 * naming serves both folders where rows are kept. UzstaditTulkosanu has to run before TulkotLogu,
 * which looks each text up once and remembers nothing of the Latvian wording.
 */
#include "designer/Tulkosana.h"
#include "platform/core/PrivateFolder.h"
#include "platform/core/Texts.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/QtTranslations.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <QWidget>

namespace korvela {

namespace {

QString iestatijumuAtslega() {
    return reg::root() + QStringLiteral("\\Korvela");
}

// Empty stands for "not a known language", so callers test isEmpty(): " en " gives "EN", while
// "DE" gives an empty string.
QString derigaValoda(const QString& v) {
    const QString u = v.trimmed().toUpper();
    return u == QLatin1String("LV") || u == QLatin1String("EN") || u == QLatin1String("RU") ? u : QString();
}

QString tekstuFails(const QString& mape, const QString& valoda) {
    return QDir(mape).filePath(QStringLiteral("Korvela.%1.tsv").arg(valoda));
}

// The settings folder is the user's own: a copy kept there serves the runs without a session.
QString glabatuTekstuFails(const QString& valoda) {
    return tekstuFails(QFileInfo(reg::file()).absolutePath(), valoda);
}

} // namespace

QString Valoda(const QString& noSesijas) {
    const QString v = derigaValoda(noSesijas);
    try {
        reg::RegKey k;
        if (!v.isEmpty()) {
            // A session's language is returned even when the key does not open; storing it only
            // matters to later runs.
            if (k.openKey(iestatijumuAtslega(), true)) k.writeString(QStringLiteral("Valoda"), v);
            return v;
        }
        if (k.openKey(iestatijumuAtslega(), false))
            if (const QString s = derigaValoda(k.readString(QStringLiteral("Valoda"))); !s.isEmpty())
                return s;
    } catch (const core::Error&) {
        // an unreadable setting leaves the designer Latvian, as a run that never had one
    }
    // Reached with v still set if the registry threw while storing it, so a session that passed
    // "EN" gets English even then.
    return v.isEmpty() ? QStringLiteral("LV") : v;
}

void UzstaditTulkosanu(const QString& valoda, const QString& datuFails) {
    ui::loadQtTranslations(valoda);
    if (valoda == QLatin1String("LV")) {
        core::setTranslator({});
        return;
    }
    std::vector<core::TextRow> rindas;
    if (!datuFails.isEmpty())
        rindas = core::readTextRows(tekstuFails(QFileInfo(datuFails).absolutePath(), valoda));
    // Rows from the data file's folder replace the kept copy only when there are some, so an empty
    // or absent file cannot wipe it. They are used below even if the private folder could not be
    // made.
    if (!rindas.empty()) {
        if (core::makePrivatePath(QFileInfo(reg::file()).absolutePath()))
            core::writeTextRows(glabatuTekstuFails(valoda), rindas);
    } else {
        rindas = core::readTextRows(glabatuTekstuFails(valoda));
    }
    core::setTranslator(core::translatorOf(rindas));
}

void NotiritTulkosanu() {
    core::setTranslator({});
    ui::loadQtTranslations(QString());
}

void TulkotLogu(QWidget* logs) {
    if (!logs) return;
    const QString forma = logs->objectName();
    // A named widget keeps its key when its wording changes; an unnamed one is keyed by its
    // current text, so translating the window twice would look up words already translated.
    const auto tl = [&forma](QObject* o, const QString& teksts) {
        return core::tl(forma, o->objectName().isEmpty() ? teksts : o->objectName(), teksts);
    };
    logs->setWindowTitle(core::tl(forma, QStringLiteral("Title"), logs->windowTitle()));
    for (QWidget* w : logs->findChildren<QWidget*>()) {
        // Qt gives its own inner widgets names starting with "qt_"; their texts are not the
        // designer's.
        if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
        // Each widget takes the first branch that fits. QAbstractButton covers check boxes too,
        // and an editable combo box matches none, so its items stay as they are. Item data is
        // untouched, only the shown text changes.
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(tl(l, l->text()));
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(tl(b, b->text()));
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(tl(g, g->title()));
        else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                c->setItemText(i, core::tl(forma, c->itemText(i), c->itemText(i)));
        else if (auto* t = qobject_cast<QTreeWidget*>(w))
            if (QTreeWidgetItem* h = t->headerItem())
                for (int i = 0; i < h->columnCount(); ++i)
                    h->setText(i, core::tl(forma, h->text(i), h->text(i)));
    }
}

} // namespace korvela
