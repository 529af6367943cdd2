/*
 * Turns one column description into an editor and carries values between that editor and the
 * database. The field kind travels on the widget as the dynamic property kartesVeids, so showing
 * and reading need nothing but the widget. KartesRadit and KartesVertiba have to agree on the
 * stored form of each kind.
 */
#include "Klasifikatori/koki/KartesLauki.h"
#include "platform/core/DayNumber.h"
#include "platform/ui/FieldSpec.h"
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>

KartesLauks KartesLaukaVeids(const QWidget* w) {
    // A widget without the property gives 0, which is Teksts, the first enumerator.
    return KartesLauks(w->property("kartesVeids").toInt());
}

QWidget* KartesLaukaIzveide(QWidget* vecaks, const KartesKolonna& k) {
    QWidget* w = nullptr;
    if (k.veids == KartesLauks::ChkTF || k.veids == KartesLauks::Chk10)
        w = new QCheckBox(QString::fromUtf8(k.virsraksts), vecaks);
    else if (k.veids == KartesLauks::Memo)
        w = new QPlainTextEdit(vecaks);
    else {
        auto* e = new QLineEdit(vecaks);
        e->setReadOnly(k.veids == KartesLauks::Lasams);
        // a card is typed field after field: Enter goes on to the next; a number or a date that cannot
        // be read is told of by the field's caption as the clerk leaves it
        if (k.veids != KartesLauks::Lasams) ui::enterMovesOn(e);
        // The message names the field by its caption without the accelerator and colon: "&Kods:"
        // becomes "Kods".
        if (k.veids == KartesLauks::Skaitlis || k.veids == KartesLauks::Datums)
            ui::setFieldKind(
                e, k.veids == KartesLauks::Skaitlis ? ui::FieldKind::Number : ui::FieldKind::Date,
                QString::fromUtf8(k.virsraksts).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
        w = e;
    }
    w->setObjectName(QLatin1String(k.kolonna));
    w->setProperty("kartesVeids", int(k.veids));
    return w;
}

void KartesRadit(QWidget* w, const db::Value& v) {
    const KartesLauks veids = KartesLaukaVeids(w);
    if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(veids == KartesLauks::Chk10 ? v.toInt64() == 1 : v.toString() == QLatin1String("T"));
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(v.toString());
    else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (v.isNull())
            e->clear();
        else if (v.isDateTime())
            e->setText(v.toDateTime().toString(QStringLiteral("dd.MM.yyyy")));
        else
            e->setText(v.toString());
    }
}

db::Value KartesVertiba(const QWidget* w) {
    const KartesLauks veids = KartesLaukaVeids(w);
    if (auto* c = qobject_cast<const QCheckBox*>(w)) {
        if (veids == KartesLauks::Chk10) return c->isChecked() ? 1 : 0;
        return c->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
    }
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    // Whatever is neither a check box nor a memo is cast unchecked, so pass only widgets made by
    // KartesLaukaIzveide.
    const QString t = static_cast<const QLineEdit*>(w)->text();
    if (veids == KartesLauks::Skaitlis) {
        if (t.trimmed().isEmpty()) return db::Value();
        bool ok = false;
        const double d = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        // Text that is no number goes back as typed instead of turning into NULL: "12,5" gives
        // 12.5, while "1.234,5" becomes "1.234.5", fails to convert and stays text.
        return ok ? db::Value(d) : db::Value(t);
    }
    if (veids == KartesLauks::Datums) {
        const QDate d = core::parseDate(t.trimmed());
        return d.isValid() ? db::Value(d) : db::Value();
    }
    return t;
}
