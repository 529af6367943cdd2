/*
 * Lets a user choose a period and, after a question, deletes the operation-log rows written in it.
 * The constructor builds the date fields and buttons; KomanduStavoklis enables the delete button
 * by the user's right, then and whenever IestatitSesiju brings another session. btDzestClick
 * passes the dates to DzestOperacijuProtokolu and closes the window on success or a declined
 * question. One window at a time is kept in the global pointer.
 */
#include "service/riki/DzestOperacijuProtokolsForm.h"

#include "common/data/Kludas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "service/riki/OperacijuProtokolsDati.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDzestOperacijuProtokols* DzestOperacijuProtokols = nullptr;

TDzestOperacijuProtokols::TDzestOperacijuProtokols(QWidget* owner, const SesijasVide& s)
    : ui::Form(owner, QStringLiteral("DzestOperacijuProtokols")), m_s(s) {
    setWindowTitle(QStringLiteral("Operāciju protokola dzēšana"));
    auto* v = new QVBoxLayout(this);
    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), this);
    periods->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(periods);
    DatumsNo = ui::datePicker(periods, QStringLiteral("DatumsNo"));
    DatumsLidz = ui::datePicker(periods, QStringLiteral("DatumsLidz"));
    // Both date fields must exist before this loop, as the tuples copy their pointers; the last
    // number is the grid row.
    for (auto [vards, teksts, lauks, rinda] :
         {std::tuple{"Label1", "No", DatumsNo, 0}, std::tuple{"Label2", "Līdz", DatumsLidz, 1}}) {
        auto* l = new QLabel(QString::fromUtf8(teksts), periods);
        l->setObjectName(QString::fromLatin1(vards));
        l->setBuddy(lauks);
        g->addWidget(l, rinda, 0);
        g->addWidget(lauks, rinda, 1);
    }
    v->addWidget(periods);
    auto* pogas = new QHBoxLayout;
    pogas->addStretch(1);
    // The tuples hold the members' addresses, because the buttons are created inside the loop and
    // assigned through them.
    for (auto [b, vards, teksts] :
         {std::tuple{&btDzest, "btDzest", "Dzēst"}, std::tuple{&btClose, "btClose", "Aizvērt"}}) {
        *b = new QPushButton(QString::fromUtf8(teksts), this);
        (*b)->setObjectName(QString::fromLatin1(vards));
        (*b)->setAutoDefault(false);
        pogas->addWidget(*b);
    }
    v->addLayout(pogas);
    DatumsNo->setDate(QDate(1900, 1, 1));
    // The last day is deleted whole: on 30.06.2024 the default is 02.01.2024, and
    // DzestOperacijuProtokolu takes rows dated before 03.01.2024 00:00, so those of 3 January
    // stay.
    DatumsLidz->setDate(core::today().addDays(-180));
    connect(btDzest, &QPushButton::clicked, this, [this] { btDzestClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);
    KomanduStavoklis();
}

void TDzestOperacijuProtokols::IestatitSesiju(const SesijasVide& s) {
    m_s = s;
    KomanduStavoklis();
}

void TDzestOperacijuProtokols::KomanduStavoklis() {
    // offered to whom the protocol's delete right lets it, so no question comes before a refusal
    btDzest->setEnabled(VarRakstit(m_s.lietotajs, RakstitajaVeids::OperacijuProtokols, Darbiba::Dzest));
}

void TDzestOperacijuProtokols::btDzestClick() {
    if (!m_s.c) return;
    // No is the preselected answer, and anything but Yes closes the window with the log untouched.
    if (ui::msg().ask(
            TranslateLine(QStringLiteral("TDzestOperacijuProtokols"), QStringLiteral("btDzestClickQ1"),
                          QStringLiteral("Vai tiešām vēlaties dzēst datus no operāciju protokola ?")),
            QStringLiteral("KALNAVO"), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes) {
        close();
        return;
    }
    try {
        DzestOperacijuProtokolu(*m_s.c, m_s.lietotajs, DatumsNo->date(), DatumsLidz->date());
    } catch (const std::exception& e) {
        // nothing was deleted: the window stays for another try
        MyErrorHandle(m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs.LietotajaVards,
                      QStringLiteral("TDzestOperacijuProtokols.btDzestClick"), e);
        return;
    }
    ui::msg().show(
        TranslateLine(QStringLiteral("DatuAttirisana"), QStringLiteral("btDzestClick2"),
                      QStringLiteral("Dati no operāciju protokola ir izdzēsti.\n Iesakam izveidot datu "
                                     "bāzes rezerves kopiju (Serviss - Datu arhivēšana).")),
        QString(), ui::Icon::Info);
    close();
}

TDzestOperacijuProtokols* GetDzestOperacijuProtokols(QWidget* owner, const SesijasVide& s) {
    if (!DzestOperacijuProtokols) {
        DzestOperacijuProtokols = new TDzestOperacijuProtokols(owner, s);
        // Resets the pointer when the window is destroyed, so the next call builds a new one
        // instead of reaching a dead object.
        QObject::connect(DzestOperacijuProtokols, &QObject::destroyed,
                         [] { DzestOperacijuProtokols = nullptr; });
    } else {
        // An existing window keeps its owner and chosen dates; its session and the delete button's
        // state are renewed.
        DzestOperacijuProtokols->IestatitSesiju(s);
    }
    return DzestOperacijuProtokols;
}
