/*
 * Builds a dialog whose fields are described by column tables and ties them to a row owned by the
 * caller. A derived dialog calls lauki() to create fields, which registers them in Lauki by column
 * name; showEvent() fills them from Rinda and done() writes them back. The row must outlive the
 * dialog's use of it, since only a pointer is kept.
 */
#include "Klasifikatori/preces/RindasLaukuDialogs.h"

#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TRindasLaukuDialogs::TRindasLaukuDialogs(QWidget* owner, TMainFormDati& dati, const QString& formName,
                                         const QString& virsraksts)
    : ui::Form(owner, formName), Sesija(dati) {
    setWindowTitle(virsraksts);
    auto* v = new QVBoxLayout(this);
    m_saturs = new QVBoxLayout;
    v->addLayout(m_saturs);
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    auto* p = new QHBoxLayout;
    p->addStretch();
    p->addWidget(btOK);
    v->addLayout(p);
    connect(btOK, &QPushButton::clicked, this, [this] { accept(); });
}

// The returned widget is not placed in any layout here; the caller does that, normally in
// m_saturs, which sits above the OK button.
QWidget* TRindasLaukuDialogs::lauki(const QString& virsraksts, std::span<const KartesKolonna> kolonnas) {
    QWidget* g = virsraksts.isEmpty() ? new QWidget(this) : new QGroupBox(virsraksts, this);
    auto* f = new QFormLayout(g);
    for (const KartesKolonna& k : kolonnas) {
        QWidget* w = KartesLaukaIzveide(g, k);
        Lauki.insert(QLatin1String(k.kolonna), w);
        f->addRow(QString::fromUtf8(k.virsraksts), w);
    }
    return g;
}

void TRindasLaukuDialogs::created() {
    UzstaditFontu(this);
}

// Reads the row at every showing, so a dialog kept and shown again does not keep old values.
void TRindasLaukuDialogs::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it)
        KartesRadit(it.value(), Rinda ? Rinda->value(it.key()) : db::Value());
}

void TRindasLaukuDialogs::done(int r) {
    if (Rinda)
        for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it) {
            const db::Value v = KartesVertiba(it.value());
            // an empty field over an empty column leaves the column as stored (NULL or empty)
            if (v.toString().isEmpty() && Rinda->value(it.key()).toString().isEmpty()) continue;
            // Clearing a field that held "5" does reach this line, so the column is emptied in the
            // row.
            Rinda->insert(it.key(), v);
        }
    ui::Form::done(r);
}
