// The goods card's "NET cenas aprēķins" group.
#include "Klasifikatori/preces/PiegadatajaProcenti.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/stock/Cenas.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Connection.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds one label and one edit per column and enters each edit in KartesLauki under its column
// name. ParrekinatNetCenu and mainitPiegadatajaPrecem find their fields by the same names, so a
// name changed here must be changed there too.
void Tn_klprec::veidotNetCenu(QWidget* lapa, QLayout* kur) {
    auto* grp = new QGroupBox(QStringLiteral("NET cenas aprēķins"), lapa);
    grp->setObjectName(QStringLiteral("grpNetCena"));
    auto* g = new QGridLayout(grp);
    const std::pair<const char*, QString> lauki[] = {
        {"LOGISTIKA", QStringLiteral("Loģistikas %")},   {"BONUSS", QStringLiteral("Bonusa %")},
        {"DRN_PROCENTS", QStringLiteral("DRN %")},       {"TRANSPORTS", QStringLiteral("Transporta sum.")},
        {"AKCIZNOD", QStringLiteral("Akcīzes nod.sum")}, {"APLIMESANA", QStringLiteral("Aplīmēšana")},
        {"NET_CENA", QStringLiteral("NET cena bez PVN")}};
    int rinda = 0;
    for (const auto& [kol, virsraksts] : lauki) {
        auto* e = new QLineEdit(grp);
        e->setObjectName(QLatin1String(kol));
        KartesLauki.insert(QLatin1String(kol), e);
        // the label is named after its field, so the goods list's field choice finds its caption
        auto* l = new QLabel(virsraksts, grp);
        l->setObjectName(QLatin1String(kol) + QLatin1Char('_'));
        l->setBuddy(e);
        g->addWidget(l, rinda, 0);
        g->addWidget(e, rinda, 1);
        // NET_CENA holds the result, so leaving it starts no calculation and a price typed there
        // is not replaced at once.
        if (QLatin1String(kol) != QLatin1String("NET_CENA"))
            connect(e, &QLineEdit::editingFinished, this, [this] { ParrekinatNetCenu(); });
        ++rinda;
    }
    // The row passed in must be that of the matching field: 0 is LOGISTIKA and 1 is BONUSS in the
    // table above. Reordering the table would put the buttons beside the wrong percentages.
    const auto mainit = [&](const char* vards, int r) {
        auto* b = new QPushButton(QStringLiteral("Mainīt piegādātāja precēm"), grp);
        b->setObjectName(QLatin1String(vards));
        // In a Qt dialog an auto-default button can be pressed by Enter in a field, which here
        // would start a change of many goods.
        b->setAutoDefault(false);
        // Starts disabled, so the change cannot be started until the button is enabled.
        b->setEnabled(false);
        g->addWidget(b, r, 2);
        return b;
    };
    btMainitLogistiku = mainit("btMainitLogistiku", 0);
    btMainitBonusu = mainit("btMainitBonusu", 1);
    connect(btMainitLogistiku, &QPushButton::clicked, this, [this] { btMainitLogistikuClick(); });
    connect(btMainitBonusu, &QPushButton::clicked, this, [this] { btMainitBonusuClick(); });
    kur->addWidget(grp);
}

void Tn_klprec::ParrekinatNetCenu() {
    // editingFinished also comes when the focus just leaves a field, which can happen with no card
    // open and so no item to calculate for.
    if (!KarteAtverta) return;
    // the formula reads the item as stored: values typed and not yet saved do not enter it
    const double v =
        SpecialaCena(*Sesija.ZOVADE_DB, Karte.t(QStringLiteral("NETCENAALGORITM")), int(Karte.isn()), 0, 0.0);
    // Only the shown text changes; nothing is stored here. setText does not emit editingFinished,
    // so this does not call itself again.
    KartesLauki.value(QStringLiteral("NET_CENA"))->setText(core::shortestText(v));
}

namespace {

// Shared by both buttons. The supplier comes from the card's data, while the percentage is read
// from the field as typed, saved or not. Nothing is changed until the supplier is known, the user
// has confirmed and the number has been read.
void mainitPiegadatajaPrecem(Tn_klprec* w, PiegadatajaProcents veids) {
    const qint64 piegadatajs = w->Karte.v(QStringLiteral("ISPRKLIENT")).toInt64();
    if (piegadatajs == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("PrecesNetCena"),
                                     QStringLiteral("Preceinavaizpildtspiegdtjs1"),
                                     QStringLiteral("Precei nav aizpildīts piegādātājs !!!")));
        return;
    }
    const bool logistika = veids == PiegadatajaProcents::Logistika;
    const QString jautajums =
        logistika
            ? QStringLiteral("Vai tiešām vēlaties mainīt loģistikas procentu visām šī piegādātāja precēm ?")
            : QStringLiteral("Vai tiešām vēlaties mainīt bonusa procentu visām šī piegādātāja precēm ?");
    // No is passed as the preset answer, and anything other than Yes ends the function.
    if (ui::msg().ask(jautajums, QStringLiteral("DATU MAIŅAS PAZIŅOJUMS"), ui::Yes | ui::No, ui::No) !=
        ui::Yes)
        return;
    const QString teksts =
        w->KartesLauki.value(logistika ? QStringLiteral("LOGISTIKA") : QStringLiteral("BONUSS"))
            ->text()
            .trimmed();
    // An empty field means 0 percent and is written to the supplier's goods as such; only text
    // that cannot be read as a number is refused.
    const std::optional<double> procents =
        teksts.isEmpty() ? std::optional<double>(0) : core::parseNumber(teksts);
    // Tests whether there is a number, not its value, so 0 goes through.
    if (!procents) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klprecSaraksts"), QStringLiteral("NavSkaitlis1"),
                                     QStringLiteral("\"%1\" nav skaitlis !"), {teksts}));
        return;
    }
    // The job captures local variables by reference, so it must be finished by the time runJob
    // returns.
    ui::runJob(w, QStringLiteral("DATU MAIŅA"), [&](ui::IProgress& p) {
        MainitPiegadatajaPrecem(*w->Sesija.ZOVADE_DB, &w->Sesija.AutoSavienojums(), w->Sesija.LietotajaDati(),
                                piegadatajs, veids, *procents, p);
    });
}

} // namespace

void Tn_klprec::btMainitLogistikuClick() {
    mainitPiegadatajaPrecem(this, PiegadatajaProcents::Logistika);
}

void Tn_klprec::btMainitBonusuClick() {
    mainitPiegadatajaPrecem(this, PiegadatajaProcents::Bonuss);
}
