/*
 * Lets the user pick a period, a selection and a price kind, then previews the matching deviation
 * report. The session data arrives in activated() and is kept in Nodosana; without its connection
 * both buttons do nothing. The selection lives in the shared dialog from RaditAtlaseAtsk11: one
 * button shows it, the other reads its conditions and texts into a new report form. After the sale
 * price preview the rows that report has loaded can be written as an act, so the preview must run
 * before VeidotAktuNoNobidem.
 */
#include "documents/parcenosana/druka/NobidesNoCenamForm.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/DrukasSesija.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The one window of this kind, which RaditNobidesNoCenam makes on first use and hands out
// afterwards.
TNobidesNoCenam* nnRegistrs = nullptr;

// A template because the two report forms are separate classes that both have Teksti and Atlase.
template <class F> void nnIestatit(F* f, TAtlaseAtsk* d, const QDateEdit* no, const QDateEdit* lidz) {
    // Filled by position: the goods text comes last, after the three extra groups, while the
    // conditions below are set by name. A changed member order in Teksti would put texts under the
    // wrong captions without a compile error.
    f->Teksti = {d->NodaluTeksts,    d->PrGrupuTeksts,   d->KlientuTeksts, d->PapGrupu1Teksts,
                 d->PapGrupu2Teksts, d->PapGrupu3Teksts, d->PrecuTeksts};
    f->Atlase.nodalas = d->NodalaWhere;
    f->Atlase.grupas = d->PrGrupaWhere;
    f->Atlase.klienti = d->KlientsWhere;
    f->Atlase.preces = d->PreceIsnWhere;
    f->Atlase.papild1 = d->PapGrupa1Where;
    f->Atlase.papild2 = d->PapGrupa2Where;
    f->Atlase.papild3 = d->PapGrupa3Where;
    f->Atlase.no = no->date();
    f->Atlase.lidz = lidz->date();
}

} // namespace

TNobidesNoCenam::TNobidesNoCenam(QWidget* owner) : ui::Form(owner, QStringLiteral("NobidesNoCenam")) {
    setWindowTitle(QStringLiteral("Nobīdes no definētajām cenām"));
    auto* l = new QGridLayout(this);
    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), this);
    periods->setObjectName(QStringLiteral("grLaikaPeriods"));
    auto* pl = new QHBoxLayout(periods);
    DatumsNo = new QDateEdit(periods);
    DatumsNo->setObjectName(QStringLiteral("DatumsNo"));
    DatumsLidz = new QDateEdit(periods);
    DatumsLidz->setObjectName(QStringLiteral("DatumsLidz"));
    for (QDateEdit* d : {DatumsNo, DatumsLidz}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        pl->addWidget(d);
    }
    rdCenuVeids = new ui::RadioGroup(this, QStringLiteral("rdCenuVeids"), QStringLiteral("Cenu veids :"),
                                     {QStringLiteral("Pārdošanas cenas"), QStringLiteral("Iepirkuma cenas")});
    // The order of the captions is a contract with btAtskaiteClick: index 0 runs the sale price
    // report and index 1 the purchase price report.
    rdCenuVeids->setItemIndex(0);
    btAtlase = new QPushButton(QStringLiteral("&Atlase"), this);
    btAtlase->setObjectName(QStringLiteral("btAtlase"));
    btAtskaite = new QPushButton(QStringLiteral("Atskaite"), this);
    btAtskaite->setObjectName(QStringLiteral("btAtskaite"));
    l->addWidget(periods, 0, 0, 1, 2);
    l->addWidget(rdCenuVeids, 1, 0, 1, 2);
    l->addWidget(btAtlase, 2, 0);
    l->addWidget(btAtskaite, 2, 1);
    connect(btAtlase, &QPushButton::clicked, this, [this] { btAtlaseClick(); });
    connect(btAtskaite, &QPushButton::clicked, this, [this] { btAtskaiteClick(); });
    // Translation and font come last, when all the child widgets exist.
    TranslateForm(this);
    UzstaditFontu(this);
}

TNobidesNoCenam::~TNobidesNoCenam() = default;

void TNobidesNoCenam::activated() {
    // When the property holds no NobidesNodosana, the one from the previous opening stays in
    // force.
    const QVariant n = property(NobidesNodosanaIpasiba);
    if (n.canConvert<NobidesNodosana>()) Nodosana = n.value<NobidesNodosana>();
    // The period is worked out from the act date handed over, or from today when there is none.
    // Dates the user typed earlier are overwritten.
    const QDate d = Nodosana.datums.isValid() ? Nodosana.datums : core::today();
    DatumsNo->setDate(MenesaPirmaDiena(d));
    DatumsLidz->setDate(MenesaPirmaDiena(d).addMonths(1));
}

void TNobidesNoCenam::btAtlaseClick() {
    if (!Nodosana.savienojums) return;
    TAtlaseAtsk* d = RaditAtlaseAtsk11(this, *Nodosana.savienojums, Nodosana.lietotajs);
    // All pages are hidden first, so pages another user of the dialog had shown do not remain;
    // then the four that matter here are brought back.
    d->PaslepptVisasLapas();
    d->RaditLapu(d->PrecuGrupas);
    d->RaditLapu(d->Klienti);
    d->RaditLapu(d->Zovade);
    d->RaditLapu(d->Nodalas);
    d->showModal(this);
}

void TNobidesNoCenam::btAtskaiteClick() {
    // without the register's connection there is nothing to read on
    if (!Nodosana.savienojums) return;
    // The dialog is not shown here. It is fetched by the same call as in btAtlaseClick, only to
    // read its conditions and texts.
    TAtlaseAtsk* d = RaditAtlaseAtsk11(this, *Nodosana.savienojums, Nodosana.lietotajs);
    if (rdCenuVeids->itemIndex() == 0) {
        // Replaces the report of the previous run, and its rows with it.
        PardForma = std::make_unique<TPrNobideNoDefCenam>(*Nodosana.savienojums);
        nnIestatit(PardForma.get(), d, DatumsNo, DatumsLidz);
        // Must come before the preview: the report takes the user and the firm's settings from
        // this session when it computes the defined prices.
        UzstaditSesiju(*PardForma, Nodosana.lietotajs, Nodosana.firma);
        PardForma->QuickRep1.preview(this);
        // The preview has filled PardForma->Rindas by now; with no rows the question is not asked.
        VeidotAktuNoNobidem();
    } else if (rdCenuVeids->itemIndex() == 1) {
        IepForma = std::make_unique<TPrNobideNoDefIepCenam>(*Nodosana.savienojums);
        nnIestatit(IepForma.get(), d, DatumsNo, DatumsLidz);
        UzstaditSesiju(*IepForma, Nodosana.lietotajs, Nodosana.firma);
        // The callback is stored in the very form it points to, so the raw pointer does not
        // outlive its target. With it set, a failed query is reported and the preview goes on
        // instead of throwing.
        IepForma->ZinotKludu = [f = IepForma.get()](const QString& zina) {
            FormasKluda(*f, QStringLiteral("TPrNobideNoDefIepCenam::QuickRep1BeforePrint"), zina);
        };
        IepForma->QuickRep1.preview(this);
    }
    close();
}

int TNobidesNoCenam::VeidotAktuNoNobidem() {
    if (!Nodosana.veidotAktu || !PardForma || PardForma->Rindas.empty()) return 0;
    if (ui::msg().ask(TranslateLine(QStringLiteral("PrNobideNoDefCenam"),
                                    QStringLiteral("QuickRep1AfterPreview1"),
                                    QStringLiteral("Vai veidot pārcenošanas aktu ?")),
                      {}, ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return 0;
    try {
        // The act gets all loaded rows, including those the print left out for being under half a
        // percent. It is dated with the last day of the report's period, taken from the report and
        // not from the date field.
        return AktsNoNobidem(*Nodosana.savienojums, Nodosana.lietotajs, Nodosana.firma, PardForma->Rindas,
                             PardForma->Atlase.lidz);
    } catch (const core::Error& e) {
        // nothing of the act was kept
        MyErrorHandle(*Nodosana.savienojums, Nodosana.lietotajs.LietotajaVards,
                      QStringLiteral("TPrNobideNoDefCenam::VeidotAktuNoNobidem"),
                      QString::fromUtf8(e.what()));
        return 0;
    }
}

TNobidesNoCenam* RaditNobidesNoCenam(QWidget* owner) {
    return ui::getOrCreate(nnRegistrs, owner);
}
