/*
 * Runs the tab that spreads the amount of a return over the client's waybills. veidotSadalijumu
 * builds the controls and the in-memory table m_klientaPZ, and has to run before the other
 * methods, which use both. RaditSadalijumu fills the tab for AktivaAtgriezsana from the database.
 * Making a split and deleting one both write to the database and then call it, so the screen is
 * never patched by hand.
 */
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "documents/atgriezsana/AtgrSadalijums.h"
#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

void TAtgriezsana::veidotSadalijumu(QHBoxLayout* augsa, QVBoxLayout* kreisa, QVBoxLayout* laba) {
    chkArAtlikumu = new QCheckBox(QStringLiteral("Tikai ar atlikumu"), SadPaPavadzimem);
    chkArAtlikumu->setObjectName(QStringLiteral("chkArAtlikumu"));
    chkLautAr0Atlik = new QCheckBox(QStringLiteral("Ļaut sadalīt ar 0 atlikumu"), SadPaPavadzimem);
    chkLautAr0Atlik->setObjectName(QStringLiteral("chkLautAr0Atlik"));
    SadalApstVisas = new ui::RadioGroup(SadPaPavadzimem, QStringLiteral("SadalApstVisas"),
                                        QStringLiteral("Apstipr./Neapstipr."));
    SadalApstVisas->setItems({QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
                              QStringLiteral("Tikai neapstiprinātās")});
    SadalApstVisas->setColumns(3);
    SadalApstVisas->setItemIndex(0);
    augsa->addWidget(chkArAtlikumu);
    augsa->addWidget(chkLautAr0Atlik);
    augsa->addWidget(SadalApstVisas, 1);
    // Position 0 puts the heading above whatever the layout already holds, while the delete button
    // goes to its end. The sums and the split button are placed the same way in the other layout.
    kreisa->insertWidget(0, new QLabel(QStringLiteral("Sadalīts uz pavadzīmēm :"), Panel4));
    btDzestSadal = new QPushButton(QStringLiteral("Dzēst sadalījumu →"), Panel4);
    btDzestSadal->setObjectName(QStringLiteral("btDzestSadal"));
    kreisa->addWidget(btDzestSadal);
    shAtlikSumma = new QLabel(SadPaPavadzimem);
    shAtlikSumma->setObjectName(QStringLiteral("shAtlikSumma"));
    shAtlasSumma = new QLabel(SadPaPavadzimem);
    shAtlasSumma->setObjectName(QStringLiteral("shAtlasSumma"));
    auto* summas = new QHBoxLayout;
    summas->addWidget(shAtlikSumma);
    summas->addWidget(shAtlasSumma);
    laba->insertLayout(0, summas);
    btSadalit = new QPushButton(QStringLiteral("← Veikt sadalīšanu"), SadPaPavadzimem);
    btSadalit->setObjectName(QStringLiteral("btSadalit"));
    laba->addWidget(btSadalit);

    // ISN is not among the grid's columns, yet btSadalitClick needs it to turn a marked row into a
    // waybill key. The grid is bound to this table once, so later refreshes empty and refill the
    // table instead of making a new one.
    m_klientaPZ = std::make_unique<db::MemTable>();
    db::MemTable& m = *m_klientaPZ;
    m.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
    m.defineField(QStringLiteral("DATUMS"), db::FieldType::DateTime, 0, true);
    m.defineField(QStringLiteral("NR_PAVADZ"), db::FieldType::Text, 15);
    m.defineField(QStringLiteral("KOPSUMMA"), db::FieldType::Real);
    m.defineField(QStringLiteral("ShApmaksSum"), db::FieldType::Real);
    m.defineField(QStringLiteral("NODALA"), db::FieldType::Text, 60);
    m.open();
    m.setDisplayFormat(QStringLiteral("KOPSUMMA"), QStringLiteral("0.00"));
    m.setDisplayFormat(QStringLiteral("ShApmaksSum"), QStringLiteral("0.00"));
    grdAtgrNesadalits->setMultiMark(true);
    grdAtgrNesadalits->bind(m);
    grdAtgrNesadalits->setColumns({{"DATUMS", "Datums"},
                                   {"NR_PAVADZ", "Pavadzīmes Nr."},
                                   {"KOPSUMMA", "P/Z Summa"},
                                   {"ShApmaksSum", "Atlikums"},
                                   {"NODALA", "Nodaļa"}});

    // Both filters read the tab again when used. chkLautAr0Atlik needs no handler, because its
    // state matters only at the moment btSadalitClick passes it on.
    connect(chkArAtlikumu, &QCheckBox::clicked, this, [this] { RaditSadalijumu(); });
    SadalApstVisas->clicked = [this](int) { RaditSadalijumu(); };
    connect(btSadalit, &QPushButton::clicked, this, [this] { btSadalitClick(); });
    connect(btDzestSadal, &QPushButton::clicked, this, [this] { btDzestSadalClick(); });
    connect(grdAtgrNesadalits, &QAbstractItemView::clicked, this, [this] { RaditAtlasitoSummu(); });
}

void TAtgriezsana::RaditSadalijumu() {
    m_dati->AtvertSadalijumu(AktivaAtgriezsana);
    // Item 1 asks for approved waybills and item 2 for those not approved; any other index, such
    // as the 0 set at the start, asks for all.
    const int a = SadalApstVisas->itemIndex();
    const auto pz = AtgrKlientaPavadzimes(m_dati->conn(), AktivaAtgriezsana, chkArAtlikumu->isChecked(),
                                          a == 1   ? AtgrApstiprinajums::Apstiprinatas
                                          : a == 2 ? AtgrApstiprinajums::Neapstiprinatas
                                                   : AtgrApstiprinajums::Visas);
    db::MemTable& m = *m_klientaPZ;
    // The old rows have to go first, or each refresh would add the waybills once more. atlikums()
    // is called here and its result stored in ShApmaksSum, where RaditAtlasitoSummu reads it.
    m.emptyTable();
    for (const AtgrKlientaPZ& p : pz) {
        m.append();
        m.field(u"ISN").setValue(p.isn);
        m.field(u"DATUMS").setValue(p.datums);
        m.field(u"NR_PAVADZ").setValue(p.nr);
        m.field(u"KOPSUMMA").setValue(p.kopsumma);
        m.field(u"ShApmaksSum").setValue(p.atlikums());
        m.field(u"NODALA").setValue(p.nodala);
        m.post();
    }
    m.first();
    // The text is looked up in translation and %1 is replaced by the amount padded to ten places,
    // so 12.5 becomes five blanks and 12.50.
    shAtlikSumma->setText(
        TranslateLine(QStringLiteral("Atgriezsana"), QStringLiteral("AtlikusiSummaSadalisanai"),
                      QStringLiteral("Atlikušā summa sadalīšanai : %1"),
                      {QString::asprintf("%10.2f", AtgrNesadalitaSumma(m_dati->conn(), AktivaAtgriezsana))}));
    // The rows have just been replaced, so the sum of the marked ones has to be worked out again.
    RaditAtlasitoSummu();
}

void TAtgriezsana::RaditAtlasitoSummu() {
    double s = 0;
    // markedRows gives row numbers, which fit m_klientaPZ because the grid shows that very table.
    // Marked balances of 10.00 and 2.50 give 12.50, and no marks give 0.00.
    for (const int r : grdAtgrNesadalits->markedRows())
        s += m_klientaPZ->value(r, u"ShApmaksSum").toDouble();
    shAtlasSumma->setText(TranslateLine(QStringLiteral("Atgriezsana"), QStringLiteral("AtlasitaSumma"),
                                        QStringLiteral("Atlasīts : %1"), {QString::asprintf("%10.2f", s)}));
}

void TAtgriezsana::btSadalitClick() {
    std::vector<int> pz;
    // Row numbers are turned into keys before the split, since they mean nothing once
    // RaditSadalijumu has refilled the table.
    for (const int r : grdAtgrNesadalits->markedRows())
        pz.push_back(m_klientaPZ->value(r, u"ISN").toInt());
    if (pz.empty()) {
        // nothing to split onto: say so rather than refresh the tab without a word
        paradit(QStringLiteral("Atgriezsana"), QStringLiteral("btSadalitClick2"),
                QStringLiteral("Nav iezīmēta neviena pavadzīme, uz kuru sadalīt !!!"));
        return;
    }
    try {
        AtgrSadalit(m_dati->conn(), Sesija.LietotajaDati(), AktivaAtgriezsana, pz,
                    chkLautAr0Atlik->isChecked());
    } catch (const core::Error& e) {
        // The error is shown but does not end the method: the tab is read again either way, so
        // that it shows what the database really holds.
        paradit(QStringLiteral("Atgriezsana"), QStringLiteral("btSadalitClick1"), e.message());
    }
    RaditSadalijumu();
}

void TAtgriezsana::btDzestSadalClick() {
    std::vector<int> rindas;
    // This grid gives the keys of its rows directly, so there is no detour through row numbers as
    // in btSadalitClick.
    for (const qint64 k : grdAtgrSadalits->markedKeys())
        rindas.push_back(int(k));
    try {
        AtgrDzestSadalijumu(m_dati->conn(), Sesija.LietotajaDati(), AktivaAtgriezsana, rindas);
    } catch (const core::Error& e) {
        paradit(QStringLiteral("Atgriezsana"), QStringLiteral("btSadalitClick1"), e.message());
    }
    RaditSadalijumu();
}
