/*
 * Shows in a read-only grid the documents that the shared SQL text finds for one goods item in a
 * period. The constructor builds the grid, the note and the close button and binds the grid to the
 * dataset, but reads nothing. The opener fills in the goods key, the department and the two dates
 * before the dialog is shown; each activation then runs the query with them.
 */
#include "reports/goods/PrecuApritePZAtsifrejumsForm.h"

#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/ui/Grid.h"
#include "reports/goods/PrecuApriteDati.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TPrecuApritePZAtsifrejums::TPrecuApritePZAtsifrejums(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PrecuApritePZAtsifrejums")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pavadzīmju atšifrējums"));
    auto* v = new QVBoxLayout(this);
    grdPavadzAtsifr = new ui::Grid(this, QStringLiteral("grdPavadzAtsifr"));
    grdPavadzAtsifr->setObjectName(QStringLiteral("grdPavadzAtsifr"));
    grdPavadzAtsifr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPavadzAtsifr->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(grdPavadzAtsifr, 1);
    // the circulation's note sends the clerk here for the counts: what else is in its closing balance is
    // not listed, and the window says so instead of seeming the whole story
    auto* apaksa = new QHBoxLayout;
    lbNavSaraksta = new QLabel(QStringLiteral("Pārdošanas un pārvietošanas pavadzīmes šeit nav: tās ir tikai "
                                              "beigu atlikumā"),
                               this);
    lbNavSaraksta->setObjectName(QStringLiteral("lbNavSaraksta"));
    lbNavSaraksta->setWordWrap(true);
    apaksa->addWidget(lbNavSaraksta, 1);
    BitBtn1 = new QPushButton(QStringLiteral("Aizvērt"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Enter must not close the dialog by way of this button, which Qt would otherwise take as a
    // candidate for the default one.
    BitBtn1->setAutoDefault(false);
    apaksa->addWidget(BitBtn1, 0, Qt::AlignRight | Qt::AlignBottom);
    v->addLayout(apaksa);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { accept(); });
    qPavadzimes.setConnection(*Sesija.ZOVADE_DB);
    for (const char* f : {"DAUDZUMS", "CENA", "SUMMA"})
        qPavadzimes.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.000"));
    qPavadzimes.setDisplayFormat(u"DATUMS", QStringLiteral("dd.mm.yyyy"));
    grdPavadzAtsifr->bind(qPavadzimes);
    grdPavadzAtsifr->setColumns({{"PZ_VEIDS", "Veids", 100},
                                 {"NR_PAVADZ", "Numurs", 90},
                                 {"DATUMS", "Datums", 80},
                                 {"KLIENTS", "Klients", 200},
                                 {"DAUDZUMS", "Daudzums", 70},
                                 {"CENA", "Cena", 70},
                                 {"SUMMA", "Summa", 80}});
    resize(760, 400);
    TranslateForm(this);
    UzstaditFontu(this);
}

// The dataset is closed first because both the text and its parameters can change with the
// department. A run for one department leaves an ISNODALA value behind, and clearParams removes it
// before a run over every department.
void TPrecuApritePZAtsifrejums::Ielasit() {
    qPavadzimes.close();
    // The test Nodala > 0 chooses the text here and decides below whether ISNODALA is bound, so
    // the two places must stay in step.
    qPavadzimes.setSelectSql(PavadzimjuAtsifrejumsSql(Nodala > 0));
    qPavadzimes.clearParams();
    qPavadzimes.setParam(QStringLiteral("ISPRECE"), Prece);
    if (Nodala > 0) qPavadzimes.setParam(QStringLiteral("ISNODALA"), Nodala);
    qPavadzimes.setParam(QStringLiteral("DAT_NO"), QDateTime(DatumsNo, QTime(0, 0)));
    qPavadzimes.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
    qPavadzimes.open();
}
