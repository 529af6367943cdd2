/*
 * Edits one automatic invoice line of a client: goods, dates, quantity, price, unit, months and
 * period text. The caller sets KlientaISN and IerakstaISN, calls Atvert to load the row, and then
 * shows the card. The line edits are bound to the O_AUTOREKINI data set, while the month boxes,
 * the period choice and the unit list are filled by Atvert and copied back only in
 * btSaglabatClick. A new control of the second kind therefore needs code in both places.
 */
#include "Klasifikatori/klienti/AutoRekiniForm.h"
#include "Klasifikatori/klienti/RindasRakstisana.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The columns of the data set, built once: 14 named ones and MENESIS_1 to MENESIS_12. Atvert
// copies a row by the same list, so a column added here is also taken over into copies. ISN is
// left out, which keeps a copy from taking the key of its source.
const QStringList& arKolonnas() {
    static const QStringList k = [] {
        QStringList s = {"ISKLIENT", "ISPRECE",  "DAT_NO",  "DAT_LIDZ",     "DEL_FLAG",
                         "ISKLSTRV", "DAUDZUMS", "CENA",    "PERIODS_FLAG", "SECIBA",
                         "IEVDAT",   "IEVKODS",  "EDITDAT", "EDITKODS"};
        for (int m = 1; m <= 12; ++m)
            s << QStringLiteral("MENESIS_%1").arg(m);
        return s;
    }();
    return k;
}

QString arMenesis(int m) {
    return QStringLiteral("MENESIS_%1").arg(m);
}

} // namespace

TO_AUTOREKINI_Edit::TO_AUTOREKINI_Edit(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("TO_AUTOREKINI_Edit")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Autorēķina ieraksts"));
    // This comes before the line edits are made, since they are bound to fields of this set.
    SagatavotRindasDatus(O_AUTOREKINI, *Sesija.ZOVADE_DB, QStringLiteral("O_AUTOREKINI"), arKolonnas());
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    auto* prece = new QPushButton(QStringLiteral("Prece"), this);
    prece->setObjectName(QStringLiteral("btPrece"));
    lbPrece = new QLabel(this);
    lbPrece->setObjectName(QStringLiteral("lbPrece"));
    lbPrece->setAutoFillBackground(true);
    h->addWidget(prece);
    h->addWidget(lbPrece, 1);
    v->addLayout(h);
    auto* f = new QFormLayout;
    const std::pair<const char*, const char*> lauki[] = {{"DAT_NO", "Datums No"},
                                                         {"DAT_LIDZ", "Līdz"},
                                                         {"DAUDZUMS", "Daudzums"},
                                                         {"CENA", "Cena bez PVN"},
                                                         {"SECIBA", "Secība rēķinā"}};
    for (const auto& [kol, virs] : lauki) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("ed") + QLatin1String(kol));
        ui::FieldLink::bind(e, O_AUTOREKINI, QLatin1String(kol));
        f->addRow(QString::fromUtf8(virs), e);
    }
    cbISKLSTRV = new QComboBox(this);
    cbISKLSTRV->setObjectName(QStringLiteral("cbISKLSTRV"));
    f->addRow(QStringLiteral("Struktūrvienība"), cbISKLSTRV);
    v->addLayout(f);
    auto* g = new QGridLayout;
    const char* const menesi[] = {"Janvāris",   "Februāris", "Marts",     "Aprīlis",
                                  "Maijs",      "Jūnijs",    "Jūlijs",    "Augusts",
                                  "Septembris", "Oktobris",  "Novembris", "Decembris"};
    for (int m = 0; m < 12; ++m) {
        chkMenesis[m] = new QCheckBox(QString::fromUtf8(menesi[m]), this);
        chkMenesis[m]->setObjectName(QStringLiteral("chk") + arMenesis(m + 1));
        // Two columns of six months: August, m = 7, goes to row 1, column 1. The reverse button
        // takes row 6, just below them.
        g->addWidget(chkMenesis[m], m % 6, m / 6);
    }
    auto* reverss = new QPushButton(QStringLiteral("<>"), this);
    reverss->setObjectName(QStringLiteral("btReverss"));
    reverss->setToolTip(QStringLiteral("Reverss"));
    g->addWidget(reverss, 6, 0);
    v->addLayout(g);
    // The position of an item is the number stored in PERIODS_FLAG, 0 for the first up to 8 for
    // the last. Reordering the texts or adding one in the middle would change the meaning of
    // stored rows.
    rgPERIODS_FLAG = new ui::RadioGroup(
        this, QStringLiteral("PERIODS_FLAG"), QStringLiteral("Pievienot perioda atšifrējumu"),
        {"Nepievienot", "Tekošais mēnesis", "Tekošajā mēnesī par iepriekšējo mēnesi",
         "Tekošais un nākamais mēnesis", "Ceturksnis sākot no tekošā mēneša",
         "Ceturksnis sākot no iepriekšējā mēneša", "Pusgads sākot no tekošā mēneša",
         "Pusgads sākot no iepriekšējā mēneša", "Gads sākot no tekošā mēneša"});
    v->addWidget(rgPERIODS_FLAG);
    const auto [sv, av] = KartesPogas(this, v, QStringLiteral("Saglabāt"), "btSaglabat",
                                      QStringLiteral("Aizvērt"), "btAizvert");
    connect(prece, &QPushButton::clicked, this, [this] { btPreceClick(); });
    connect(reverss, &QPushButton::clicked, this, [this] { btReverssClick(); });
    connect(sv, &QPushButton::clicked, this, [this] { btSaglabatClick(); });
    connect(av, &QPushButton::clicked, this, [this] {
        // The set lives as long as the card, so a pending insert or edit is cancelled before
        // closing.
        if (O_AUTOREKINI.editing()) O_AUTOREKINI.cancel();
        reject();
    });
    TranslateForm(this);
}

// Loads the row by the sign of IerakstaISN: positive edits that row, 0 starts a new one for
// KlientaISN, and negative starts a new one filled from the row with the opposite key. A positive
// key whose row is gone also ends in a new row. Unlike the discount card, a copy is not written to
// the table until it is saved.
void TO_AUTOREKINI_Edit::Atvert() {
    db::Connection& c = *Sesija.ZOVADE_DB;
    db::DataSet& ds = O_AUTOREKINI;
    ds.close();
    // New rows and copies both open with key 0, because they go on to append.
    ds.setParam(QStringLiteral("ISN"), qMax(IerakstaISN, 0));
    ds.open();
    if (IerakstaISN > 0 && !ds.isEmpty()) {
        ds.edit();
    } else {
        ds.append();
        if (IerakstaISN < 0) {
            db::Query q(c, QStringLiteral("SELECT * FROM O_AUTOREKINI WHERE ISN=:I"));
            // IerakstaISN -42 reads row 42. The client is copied with the other columns, so
            // ISKLIENT is set by hand only for a plain new row.
            q.setParam(u"I", -IerakstaISN);
            q.open();
            if (!q.eof())
                for (const QString& k : arKolonnas())
                    ds.field(k).setValue(q.field(k).value());
            // the copy is a new line of its own
            for (const char* k : {"IEVDAT", "IEVKODS", "EDITDAT", "EDITKODS"})
                ds.field(QString::fromLatin1(k)).clear();
        } else {
            ds.field(u"ISKLIENT").setValue(KlientaISN);
        }
    }
    cbISKLSTRV->clear();
    // The blank entry with data 0 stands for "no unit" and must stay first, as the selection below
    // falls back to index 0.
    cbISKLSTRV->addItem(QString(), 0);
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_KL_STRV WHERE ISKLIENT=:K ORDER BY GNOS"));
    q.setParam(u"K", KlientaISN);
    for (q.open(); !q.eof(); q.next())
        cbISKLSTRV->addItem(q.field(u"GNOS").asString(), q.field(u"ISN").asInt());
    // findData gives -1 for a unit that is not among this client's units; qMax turns that into the
    // blank entry.
    cbISKLSTRV->setCurrentIndex(qMax(cbISKLSTRV->findData(ds.field(u"ISKLSTRV").asInt()), 0));
    for (int m = 0; m < 12; ++m)
        chkMenesis[m]->setChecked(ds.field(arMenesis(m + 1)).asInt() == 1);
    rgPERIODS_FLAG->setItemIndex(ds.field(u"PERIODS_FLAG").asInt());
    raditPreci();
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa, {lbPrece});
}

// Reads the goods key from the data set, so it has to be called after ISPRECE is set or the row is
// opened.
void TO_AUTOREKINI_Edit::raditPreci() {
    lbPrece->setText(db::scalar<QString>(*Sesija.ZOVADE_DB,
                                         QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN=:I"),
                                         {{"I", O_AUTOREKINI.field(u"ISPRECE").asInt()}}));
}

void TO_AUTOREKINI_Edit::btPreceClick() {
    const int p = PickKey(Window("n_klprec"), this, SakumaPrece);
    // Key 0 means nothing was picked, and the goods chosen earlier stay.
    if (!p) return;
    O_AUTOREKINI.field(u"ISPRECE").setValue(p);
    raditPreci();
}

// Turns every month over: with 3 ticked, the other 9 are ticked afterwards. Only the boxes change;
// the row gets them at saving.
void TO_AUTOREKINI_Edit::btReverssClick() {
    for (QCheckBox* c : chkMenesis)
        c->setChecked(!c->isChecked());
}

void TO_AUTOREKINI_Edit::btSaglabatClick() {
    db::DataSet& ds = O_AUTOREKINI;
    // Both checks come before the fields are filled from the controls, and each puts the focus
    // where the missing value is entered.
    if (ds.field(u"ISPRECE").asInt() == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("SertifIMEI2"),
                                     QStringLiteral("Nav izvēlēta prece !!!")));
        findChild<QPushButton*>(QStringLiteral("btPrece"))->setFocus();
        return;
    }
    if (ds.field(u"DAUDZUMS").asDouble() == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("InsertInParcenosana2"),
                                     QStringLiteral("Nav ievadīts daudzums !!!")));
        findChild<QLineEdit*>(QStringLiteral("edDAUDZUMS"))->setFocus();
        return;
    }
    for (int m = 0; m < 12; ++m)
        ds.field(arMenesis(m + 1)).setValue(chkMenesis[m]->isChecked() ? 1 : 0);
    // With no item selected the index is -1, which is stored as 0, the "Nepievienot" choice.
    ds.field(u"PERIODS_FLAG").setValue(qMax(rgPERIODS_FLAG->itemIndex(), 0));
    const int strv = cbISKLSTRV->currentData().toInt();
    // The blank entry is stored as null, not as 0, so the column holds either a unit key or
    // nothing.
    ds.field(u"ISKLSTRV").setValue(strv > 0 ? db::Value(strv) : db::Value());
    ZimogotRindu(ds, Sesija.LietotajaVards);
    const QString prece = ds.field(u"ISPRECE").asString();
    try {
        // The returned key replaces 0 or the negative copy key, so a later Atvert with it opens
        // the saved row instead of adding another. When the save throws, IerakstaISN is unchanged
        // and the card stays open.
        IerakstaISN = int(SaglabatRinduArZurnalu(Sesija, ds, QStringLiteral("O_AUTOREKINI"), prece));
    } catch (const std::exception& e) {
        ui::msg().show(QString::fromUtf8(e.what()), QString(), ui::Icon::Error);
        return;
    }
    accept();
}
