/*
 * Shows one window in which the clerk picks a stock-taking act, a buyer and a supplier, then hands
 * the three to Izlidzinat as a progress job. The client lists are filled by created(), the act
 * list again by each activated(), and the click reads its choices back from the data stored in the
 * combo items. Database work goes through the connection in m_s, and exceptions from it end in
 * Kluda. The window is shared through a global pointer that GetInvIzlidz fills and the window's
 * destruction clears.
 */
#include "service/izlidzinasana/InvIzlidzForm.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"

#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/db/DbError.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "service/izlidzinasana/InvIzlidzDati.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TInvIzlidz* InvIzlidz = nullptr;

// Lets a whole act travel inside a combo item's QVariant, so the click gets date, number and
// department back without parsing the shown text.
Q_DECLARE_METATYPE(InventarizacijasAkts)

TInvIzlidz::TInvIzlidz(QWidget* owner, const SesijasVide& s)
    : ui::Form(owner, QStringLiteral("InvIzlidz")), m_s(s) {
    setWindowTitle(QStringLiteral("Inventarizācijas izlīdzināsana"));
    auto* v = new QVBoxLayout(this);
    // Builds one label and combo pair and adds it to the layout at once, so the order of the three
    // calls below is the order on screen.
    const auto izvele = [&](const char* vards, const char* uzraksts, const char* uzrakstaVards) {
        auto* l = new QLabel(QString::fromUtf8(uzraksts), this);
        l->setObjectName(QString::fromLatin1(uzrakstaVards));
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(vards));
        c->setMinimumWidth(380);
        l->setBuddy(c);
        v->addWidget(l);
        v->addWidget(c);
        return c;
    };
    cmbInvNr = izvele("cmbInvNr", "Inventarizācijas akts, kuru izlīdzināt", "Label1");
    cmbKlientiPircejs = izvele("cmbKlientiPircejs", "Klients, kuram pārdot pārpalikumu", "Label2");
    cmbKlientiPiegadat = izvele("cmbKlientiPiegadat", "Klients, no kura saņemt trūkstošo", "Label3");
    auto* pogas = new QHBoxLayout;
    btIzlidzinat = new QPushButton(QStringLiteral("Izlīdzināt"), this);
    btIzlidzinat->setObjectName(QStringLiteral("btIzlidzinat"));
    // In a dialog Qt lets Enter press an auto-default button; switched off here, as this one
    // writes documents.
    btIzlidzinat->setAutoDefault(false);
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setAutoDefault(false);
    pogas->addWidget(btIzlidzinat);
    pogas->addStretch();
    pogas->addWidget(btClose);
    v->addStretch();
    v->addLayout(pogas);
    connect(btIzlidzinat, &QPushButton::clicked, this, [this] { btIzlidzinatClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);
}

// Reports through the session's separate journal connection when there is one, else through the
// working connection. That one is dereferenced unchecked, so callers first return when m_s.c is
// null.
void TInvIzlidz::Kluda(const QString& tag, const std::exception& e) {
    MyErrorHandle(m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs.LietotajaVards, tag, e);
}

void TInvIzlidz::created() {
    if (!m_s.c) return;
    // nothing chosen at first: the clerk names both clients
    try {
        for (auto [combo, pirceji] :
             {std::pair{cmbKlientiPircejs, true}, std::pair{cmbKlientiPiegadat, false}}) {
            combo->clear();
            // The blank row carries key 0, which the click takes as not chosen. A combo left empty
            // by a failed query gives 0 as well, since an invalid QVariant converts to 0.
            combo->addItem(QString(), 0);
            for (const auto& [isn, nosaukums] : IzlidzinasanasKlienti(*m_s.c, pirceji))
                combo->addItem(nosaukums, isn);
        }
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TInvIzlidz.FormCreate"), e);
    }
}

void TInvIzlidz::activated() {
    if (!m_s.c) return;
    // Remembered by text because the refill below discards the items and their indexes.
    const QString bija = cmbInvNr->currentText();
    cmbInvNr->clear();
    try {
        for (const InventarizacijasAkts& a : InventarizacijasAkti(*m_s.c))
            cmbInvNr->addItem(a.teksts(), QVariant::fromValue(a));
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TInvIzlidz.FormActivate"), e);
    }
    const int i = cmbInvNr->findText(bija);
    // Qt selects the first item added to an empty combo by itself. When the earlier act is gone,
    // or none was picked, findText gives -1 and this clears that selection.
    cmbInvNr->setCurrentIndex(i); // the clerk picks the act
    // levelling writes documents: a user who may only look at the stock does not level it
    btIzlidzinat->setEnabled(cmbInvNr->count() > 0 &&
                             VarRakstit(m_s.lietotajs, RakstitajaVeids::Izlidzinasana, Darbiba::Jauns));
}

void TInvIzlidz::btIzlidzinatClick() {
    if (!m_s.c) return;
    // a held firm, or one whose data reduction is unfinished, is told before the fields are asked for
    if (AtteiktAizturetaFirma(*m_s.c)) return;
    // A refusal arrives here as an exception, so it is reported and the click ends before anything
    // is written.
    try {
        AtteiktPirmsNepabeigtasAttirisanas(*m_s.c, DarbaVeidi::Izlidzinasana);
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TInvIzlidz.btIzlidzinatClick"), e);
        return;
    }
    const auto zina = [](const QString& teksts) { ui::msg().show(teksts, QString(), ui::Icon::Warning); };
    const int pircejs = cmbKlientiPircejs->currentData().toInt();
    const int piegadatajs = cmbKlientiPiegadat->currentData().toInt();
    if (pircejs <= 0)
        return zina(TranslateLine(QStringLiteral("InvIzlidz"), QStringLiteral("btIzlidzinatClick1"),
                                  QStringLiteral("Nav izvēlēts pircējs !!!")));
    if (piegadatajs <= 0)
        return zina(TranslateLine(QStringLiteral("InvIzlidz"), QStringLiteral("btIzlidzinatClick2"),
                                  QStringLiteral("Nav izvēlēts piegādātājs !!!")));
    if (cmbInvNr->currentIndex() < 0 || !cmbInvNr->currentData().canConvert<InventarizacijasAkts>())
        return zina(TranslateLine(QStringLiteral("InvIzlidz"), QStringLiteral("btIzlidzinatClick3"),
                                  QStringLiteral("Nav izvēlēts inventarizācijas akta Nr !!!")));
    // A copy of its own, so the job does not depend on the combo, which activated() clears and
    // refills.
    const InventarizacijasAkts akts = cmbInvNr->currentData().value<InventarizacijasAkts>();
    bool izdevas = false;
    try {
        izdevas = ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
            Izlidzinat(*m_s.c, m_s.lietotajs, m_s.firma, akts, pircejs, piegadatajs, p);
        });
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TInvIzlidz.btIzlidzinatClick"), e);
        return;
    }
    // Without a true result from runJob the registers are not refreshed and no success is
    // announced.
    if (!izdevas) return;
    // the waybills it wrote show in the registers the clerk keeps open
    AtjaunotAtvertoIzrakstisanu();
    AtjaunotAtvertoSanemsanu();
    ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("PrecuGrupaPieUzlimes1"),
                                 QStringLiteral("Process veikts !!!")),
                   QString(), ui::Icon::Info);
}

// The owner counts only when the window is created; later calls return the same window and just
// replace its session.
TInvIzlidz* GetInvIzlidz(QWidget* owner, const SesijasVide& s) {
    if (!InvIzlidz) {
        InvIzlidz = new TInvIzlidz(owner, s);
        // The owner may delete the window too, so the pointer is reset on destruction and the next
        // call builds a new one.
        QObject::connect(InvIzlidz, &QObject::destroyed, [] { InvIzlidz = nullptr; });
    } else {
        InvIzlidz->IestatitSesiju(s);
    }
    return InvIzlidz;
}
