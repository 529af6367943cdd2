/*
 * Assembles the settlement as a composite of separate reports that share one set of figures,
 * m_norekins. When the composite generates, it calls AddReports, which configures the chosen forms
 * from Izvele and lists them, and after each report it calls PecAtskaites, which copies that
 * form's totals into the shared figures. The summary reads them and so has to stand last in the
 * list. Izvele, the user and the firm must be set before a generation starts.
 */
#include "reports/waybills/PavPrNorekins.h"

#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "reports/waybills/PrPavPrNorForms.h"

// Both callbacks hold this, so the object must stay where it was made for as long as its composite
// is used. The connection is only pointed to and must outlive it as well.
TPavPrNorekins::TPavPrNorekins(db::Connection& db) : m_db(&db) {
    PavPrNorekins.title = QStringLiteral("PAVADZĪMJU PREČU NORĒĶINS");
    PavPrNorekins.previewZoom = rep::PreviewZoom::WholePage;
    PavPrNorekins.addReports = [this] { AddReports(); };
    PavPrNorekins.afterEachReport = [this](rep::Report& r) { PecAtskaites(r); };
}

// Defined here because the header only declares the form classes, and unique_ptr needs them
// complete to delete them.
TPavPrNorekins::~TPavPrNorekins() = default;

namespace {
template <class F>
F& Radit(std::unique_ptr<F>& f, db::Connection& db, ui::IMessages* zinas, const Lietotajs& lietotajs,
         const FirmasIestatijumi& firma) {
    if (!f) {
        // Zinas is handed over only when the form is made, so it has to be set before the form is
        // first asked for. Forms without such a member skip the line at compile time.
        f = std::make_unique<F>(db);
        if constexpr (requires { f->Zinas; }) f->Zinas = zinas;
    }
    // Done on every request, not just the first, so a kept form follows a change of user or firm.
    UzstaditSesiju(*f, lietotajs, firma);
    return *f;
}

// The page's selection and period on a document report.
template <class F> void Nodot(F& f, const PavPrNorIzvele& iz, TPrecuNorekins* n, bool klienti) {
    // The forms survive from one generation to the next, so every setting is passed again, empty
    // ones included; otherwise an earlier selection would remain in force. With klienti false, the
    // client, group and agent selections and the sorting are left untouched.
    f.Norekins = n;
    f.UzstaditPeriodu(iz.No, iz.Lidz);
    f.UzstaditOpciju(QStringLiteral("Apstiprinasana"), iz.Apstiprinasana);
    f.UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), iz.NodaluTeksts);
    f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), iz.Nodalas);
    if (!klienti) return;
    f.UzstaditAtlasesTekstu(QStringLiteral("KlientuAtlase"), iz.KlientuTeksts);
    f.UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), iz.KlGrupuTeksts);
    f.UzstaditAtlasesTekstu(QStringLiteral("AgentuAtlase"), iz.AgentuTeksts);
    f.UzstaditNosacijumu(QStringLiteral("KlientuWhere"), iz.Klienti);
    f.UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), iz.KlGrupas);
    f.UzstaditNosacijumu(QStringLiteral("AgentuWhere"), iz.Agenti);
    f.UzstaditKartosanu(iz.Kartosana);
}
} // namespace

TPrPavPrNorSanemts& TPavPrNorekins::Sanemts() {
    return Radit(m_sanemts, *m_db, Zinas, Lietotajs_, Firma);
}
TPrPavPrNorParvietots& TPavPrNorekins::Parvietots() {
    return Radit(m_parvietots, *m_db, Zinas, Lietotajs_, Firma);
}
TPrPavPrNorAtgriezsana& TPavPrNorekins::Atgriezsana() {
    return Radit(m_atgriezsana, *m_db, Zinas, Lietotajs_, Firma);
}
TPrPavPrNorParcenosana& TPavPrNorekins::Parcenosana() {
    return Radit(m_parcenosana, *m_db, Zinas, Lietotajs_, Firma);
}
TPrPavPrNorIzrakstisana& TPavPrNorekins::Izrakstisana() {
    return Radit(m_izrakstisana, *m_db, Zinas, Lietotajs_, Firma);
}
TPrPavPrNorAtlikumi& TPavPrNorekins::Atlikumi() {
    return Radit(m_atlikumi, *m_db, Zinas, Lietotajs_, Firma);
}

// The period comes from Izvele at the time of the call, so the title matches the generation being
// built. The two dates follow the text, joined by a hyphen.
QString TPavPrNorekins::Virsraksts(const char* atslega, const char* teksts) const {
    return TranslateLine(QStringLiteral("TAtskPavadzimes"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts)) +
           QLatin1Char(' ') + Izvele.No.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
           Izvele.Lidz.toString(QStringLiteral("dd.MM.yyyy"));
}

void TPavPrNorekins::AddReports() {
    // one settlement per generation: a print from the preview adds the earlier documents again
    m_norekins.Notirit();
    // The list holds pointers to reports owned by the kept forms; without clearing, a second
    // generation would print each of them twice.
    PavPrNorekins.reports.clear();
    const PavPrNorIzvele& iz = Izvele;
    if (iz.Sanemsana) {
        TPrPavPrNorSanemts& f = Sanemts();
        Nodot(f, iz, &m_norekins, true);
        f.PVNNoKartinas = iz.PVNNoKartinas;
        f.UzstaditVirsrakstu(Virsraksts("SpIzrakstPavadzH11", "SAŅEMTĀS PAVADZĪMES"));
        PavPrNorekins.reports.push_back(&f.QuickRep1);
    }
    // transfers only with a department chosen: without one every transfer would leave and enter
    if (iz.Parvietosana && !iz.NodalasNo.isEmpty()) {
        TPrPavPrNorParvietots& f = Parvietots();
        // Set up without Nodot, because a transfer has two departments and takes separate
        // conditions for the one it leaves and the one it enters.
        f.Norekins = &m_norekins;
        f.UzstaditPeriodu(iz.No, iz.Lidz);
        f.UzstaditOpciju(QStringLiteral("Apstiprinasana"), iz.Apstiprinasana);
        f.UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), iz.NodaluTeksts);
        f.NodalasNoWhere = iz.NodalasNo;
        f.NodalasUzWhere = iz.NodalasUz;
        f.KartotPecNodalas = iz.KartotPecNodalas;
        f.UzstaditVirsrakstu(Virsraksts("SpIzrakstPavadzH12", "PĀRVIETOTO PREČU PAVADZĪMES"));
        PavPrNorekins.reports.push_back(&f.QuickRep1);
    }
    if (iz.AtgrPiegad || iz.AtgrNoPirc) {
        TPrPavPrNorAtgriezsana& f = Atgriezsana();
        Nodot(f, iz, &m_norekins, true);
        // Both boxes give 3, returns from buyers alone 2, returns to suppliers alone 1. The title
        // below is chosen by the same number.
        f.AtgriezsanasVeids = iz.AtgrPiegad && iz.AtgrNoPirc ? 3 : iz.AtgrNoPirc ? 2 : 1;
        f.UzstaditVirsrakstu(f.AtgriezsanasVeids == 3
                                 ? Virsraksts("SpIzrakstPavadzH13", "ATGRIEZTĀS PAVADZĪMES (KOPĀ)")
                             : f.AtgriezsanasVeids == 2
                                 ? Virsraksts("SpIzrakstPavadzH14", "ATGRIEZTĀS PAVADZĪMES NO PIRCĒJIEM")
                                 : Virsraksts("SpIzrakstPavadzH15", "ATGRIEZTĀS PAVADZĪMES PIEGĀDĀTĀJIEM"));
        PavPrNorekins.reports.push_back(&f.QuickRep1);
    }
    if (iz.Parcenosana) {
        TPrPavPrNorParcenosana& f = Parcenosana();
        // Repricing gets no client, group or agent selection, so choosing a client does not narrow
        // it.
        Nodot(f, iz, &m_norekins, false);
        f.UzstaditVirsrakstu(Virsraksts("SpIzrakstPavadzH16", "PĀRCENOŠANAS PAVADZĪMES"));
        PavPrNorekins.reports.push_back(&f.QuickRep1);
    }
    if (iz.Izrakstisana) {
        TPrPavPrNorIzrakstisana& f = Izrakstisana();
        Nodot(f, iz, &m_norekins, true);
        f.PVNNoKartinas = iz.PVNNoKartinas;
        f.SumVienadusPircejus = iz.SumVienadusPircejus;
        f.UzstaditVirsrakstu(Virsraksts("SpIzrakstPavadzH17", "IZRAKSTĪTĀS PAVADZĪMES"));
        PavPrNorekins.reports.push_back(&f.QuickRep1);
    }
    if (iz.Atlikumi) {
        // Gets neither period nor conditions, only the department caption: its figures come from
        // m_norekins, which the reports before it have filled. The period still shows in the
        // title.
        TPrPavPrNorAtlikumi& f = Atlikumi();
        f.Norekins = &m_norekins;
        f.UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), iz.NodaluTeksts);
        f.UzstaditVirsrakstu(Virsraksts("SpIzrakstPavadzH18", "PAVADZĪMJU PREČU NORĒĶINA SUMMĀRĀ ATSKAITE"));
        PavPrNorekins.reports.push_back(&f.QuickRep1);
    }
}

// A report is recognised by the address of its QuickRep1, and a form not yet made is passed over
// by the null test. Totals are assigned, not added. A kind left out of the list never arrives
// here, so its movement stays as Notirit left it.
void TPavPrNorekins::PecAtskaites(rep::Report& r) {
    // each document report's printed totals become its kind's movement (the transfers write theirs)
    if (m_sanemts && &r == &m_sanemts->QuickRep1) m_norekins.San = m_sanemts->Summas;
    if (m_atgriezsana && &r == &m_atgriezsana->QuickRep1) m_norekins.Atgr = m_atgriezsana->Summas;
    if (m_parcenosana && &r == &m_parcenosana->QuickRep1) {
        m_norekins.Parcen = m_parcenosana->Summas;
        // Only the sales values of a repricing count as movement; its purchase totals are dropped
        // from the settlement, while the form's own Summas keeps them.
        m_norekins.Parcen.IepBezPVN = m_norekins.Parcen.IepArPVN = 0;
    }
    if (m_izrakstisana && &r == &m_izrakstisana->QuickRep1) m_norekins.Izr = m_izrakstisana->Summas;
}
