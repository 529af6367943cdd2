/*
 * Edits a client's price numbers per department, which all sit in one text column of the client
 * row. Showing the window parses NODALAS_CENAS into list items, the add and delete buttons change
 * only those items, and closing the window writes them back as text while the client row is in
 * edit state. The row belongs to the client card behind n_klientDati, so nothing here posts to the
 * database. Reading and writing the column are free functions that share the "key|number|" form.
 */
#include "Klasifikatori/klienti/NodalasCenasForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "Klasifikatori/klienti/PapildkontiForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Vaicajumi.h"
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace {
TNodalasCenas* NodalasCenas = nullptr;
// Item data roles for the department key and the price number; done() rebuilds the column from
// these, not from the visible text.
constexpr int ncNodalaRole = Qt::UserRole, ncNrRole = Qt::UserRole + 1;
} // namespace

// Consumes the text two fields at a time. "3|2|5|16|" gives {3, 2}, then {5, 16}, and the empty
// rest ends the loop. A text without a bar gives an empty list.
QList<NodalasCena> NolasitNodaluCenas(const QString& teksts) {
    QList<NodalasCena> v;
    QString t = teksts;
    while (t.contains(QLatin1Char('|'))) {
        const qsizetype p = t.indexOf(QLatin1Char('|'));
        NodalasCena n;
        n.nodala = t.left(p).trimmed().toInt();
        t = t.mid(p + 1);
        const qsizetype p2 = t.indexOf(QLatin1Char('|'));
        // A last number without its closing bar still counts: for "3|2" p2 is -1, so the whole
        // rest "2" is read and t becomes empty.
        n.cenasNr = (p2 < 0 ? t : t.left(p2)).trimmed().toInt();
        t = p2 < 0 ? QString() : t.mid(p2 + 1);
        v << n;
    }
    return v;
}

// Ends each entry with a bar, the last one too, so {3, 2}, {5, 16} becomes "3|2|5|16|". An empty
// list gives an empty text.
QString RakstitNodaluCenas(const QList<NodalasCena>& ieraksti) {
    QString t;
    for (const NodalasCena& n : ieraksti)
        t += QStringLiteral("%1|%2|").arg(n.nodala).arg(n.cenasNr);
    return t;
}

TNodalasCenas::TNodalasCenas(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("NodalasCenas")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Nodaļu cenu numuri"));
    auto* f = new QFormLayout(this);
    cmbNodalas = new QComboBox(this);
    cmbNodalas->setObjectName(QStringLiteral("cmbNodalas"));
    cmbCenasNr = new QComboBox(this);
    cmbCenasNr->setObjectName(QStringLiteral("cmbCenasNr"));
    f->addRow(QStringLiteral("Nodaļa"), cmbNodalas);
    f->addRow(QStringLiteral("Cenas Nr"), cmbCenasNr);
    btAdd = new QPushButton(QStringLiteral("Pievienot"), this);
    btAdd->setObjectName(QStringLiteral("btAdd"));
    btDzest = new QPushButton(QStringLiteral("Dzēst"), this);
    btDzest->setObjectName(QStringLiteral("btDzest"));
    f->addRow(btAdd, btDzest);
    lstNodalasCenas = new QListWidget(this);
    lstNodalasCenas->setObjectName(QStringLiteral("lstNodalasCenas"));
    f->addRow(lstNodalasCenas);
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    f->addRow(btClose);
    connect(btAdd, &QPushButton::clicked, this, [this] { btAddClick(); });
    connect(btDzest, &QPushButton::clicked, this, [this] { btDzestClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { accept(); });
    // the rows are columns of padded text
    lstNodalasCenas->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    resize(560, 420);
    TranslateForm(this);
    UzstaditFontu(this);
}

// Adds one line to the list. The name is padded with 50 blanks and cut to 45 characters, so the
// columns line up even when the name is empty; a row added by the user gets one blank more than a
// row read from the column.
void TNodalasCenas::pievienot(const NodalasCena& n, bool jauns) {
    const QString nos = GetNotUseString(Sesija, QStringLiteral("N_DEPART"), n.nodala, QStringLiteral("GNOS"));
    // the key and number travel beside the text, so a name holding "|" cannot shift them
    auto* i = new QListWidgetItem(QStringLiteral("%1 | %2 %3|%4")
                                      .arg((nos + QString(50, QLatin1Char(' '))).left(45))
                                      .arg(n.cenasNr)
                                      .arg(QString(jauns ? 13 : 12, QLatin1Char(' ')))
                                      .arg(n.nodala),
                                  lstNodalasCenas);
    i->setData(ncNodalaRole, n.nodala);
    i->setData(ncNrRole, n.cenasNr);
}

// Reloads everything on each showing, since the window object is kept between uses and the client
// row may be another one by then.
void TNodalasCenas::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // a user who may only look at the client sees the list but cannot change it
    for (QPushButton* b : {btAdd, btDzest})
        b->setEnabled(VarMainitKlientaKarti(Sesija.LietotajaDati()));
    try {
        // The department chosen earlier is found again by key after the refill. When the key is
        // gone findData gives -1, the combo has no selection, and btAddClick asks for a
        // department.
        const int bija = cmbNodalas->currentData().toInt();
        cmbNodalas->clear();
        db::Query q(*Sesija.ZOVADE_DB, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next())
            cmbNodalas->addItem(q.field(u"GNOS").asString(), q.field(u"ISN").asInt());
        cmbNodalas->setCurrentIndex(cmbNodalas->findData(bija));
        lstNodalasCenas->clear();
        // Without an open client row the list stays empty.
        if (n_klientDati && n_klientDati->EditN_KLIENT.active())
            for (const NodalasCena& n :
                 NolasitNodaluCenas(n_klientDati->EditN_KLIENT.field(u"NODALAS_CENAS").asString()))
                pievienot(n, false);
        cmbCenasNr->clear();
        db::Query c(*Sesija.ZOVADE_DB, QStringLiteral("SELECT * FROM N_ISI"));
        c.open();
        // Adds sixteen entries in any case: a missing row or column gives an empty caption, not a
        // skipped entry. btAddClick derives the price number from the position, so none may be
        // left out.
        for (int i = 1; i <= 16; ++i) {
            const QString k = QStringLiteral("ISICENA%1NOS").arg(i);
            cmbCenasNr->addItem(!c.eof() && c.fieldIndex(k) >= 0 ? c.field(k).asString() : QString());
        }
        cmbCenasNr->setCurrentIndex(0);
    } catch (const std::exception& x) {
        MyErrorHandle(Sesija, objectName(), QString::fromUtf8(x.what()));
    }
}

// Adds to the list only; the column changes in done(). The right is tested here as well as on the
// button, because the method is public. A department already in the list is added once more as its
// own entry.
void TNodalasCenas::btAddClick() {
    if (!VarMainitKlientaKarti(Sesija.LietotajaDati())) return;
    if (cmbNodalas->currentIndex() < 0) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtSaveClick3"),
                                     QStringLiteral("Nav ievadīta nodaļa/noliktava !!!")));
        return;
    }
    // The combo counts from 0 and the price numbers from 1: the first entry stores 1, the last one
    // 16.
    pievienot({cmbNodalas->currentData().toInt(), cmbCenasNr->currentIndex() + 1}, true);
}

void TNodalasCenas::btDzestClick() {
    if (!VarMainitKlientaKarti(Sesija.LietotajaDati())) return;
    // Deleting a QListWidgetItem also takes it out of its list; with no current item the pointer
    // is null and nothing happens.
    delete lstNodalasCenas->currentItem();
}

void TNodalasCenas::done(int r) {
    // only a client row being edited takes the list; otherwise the changes go
    if (n_klientDati && n_klientDati->EditN_KLIENT.editing() &&
        VarMainitKlientaKarti(Sesija.LietotajaDati())) {
        // Collects the entries in the order shown. A key that could not be read as a number comes
        // back as 0: "x|2|" is written as "0|2|".
        QList<NodalasCena> v;
        for (int i = 0; i < lstNodalasCenas->count(); ++i)
            v << NodalasCena{lstNodalasCenas->item(i)->data(ncNodalaRole).toInt(),
                             lstNodalasCenas->item(i)->data(ncNrRole).toInt()};
        n_klientDati->EditN_KLIENT.field(u"NODALAS_CENAS").setValue(RakstitNodaluCenas(v));
    }
    ui::Form::done(r);
}

// The file-level pointer holds the one window for later calls.
TNodalasCenas* GetNodalasCenas(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(NodalasCenas, owner, dati);
}

// Both windows are fetched at the click, not here. The card is the context of the connections, so
// they end with it; dati is captured by reference and must outlive the card. The row layout must
// already belong to a widget, which becomes the buttons' parent.
void PievienotNodaluCenuUnKontuPogas(QWidget* karte, TMainFormDati& dati, QHBoxLayout* rinda) {
    auto* cenas = new QPushButton(QStringLiteral("Cenas Nr nodaļās"), rinda->parentWidget());
    cenas->setObjectName(QStringLiteral("btNodalasCenas"));
    QObject::connect(cenas, &QPushButton::clicked, karte,
                     [karte, &dati] { GetNodalasCenas(karte, dati)->showModal(karte); });
    auto* konti = new QPushButton(QStringLiteral("Bankas papildus konti"), rinda->parentWidget());
    konti->setObjectName(QStringLiteral("btPapildkonti"));
    QObject::connect(konti, &QPushButton::clicked, karte,
                     [karte, &dati] { GetPapildkonti(karte, dati)->showModal(karte); });
    rinda->addWidget(cenas);
    rinda->addWidget(konti);
}
