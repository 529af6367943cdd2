/*
 * Moves e-invoices both ways between files or mail and the waybill tables. On the way in,
 * SanemsanasImports walks a folder and hands each file to ImportetERekinaFailu, which has
 * LasitERekinu turn it into an ERekinaSaturs, checks the buyer, writes the waybill as one database
 * unit and then moves the file to OK. On the way out, SutitERekinus lists the unsent waybills,
 * writes an XML for each, mails it and marks it. Rights are asked for before any other work, and
 * progress goes to the caller's journal and progress object.
 */
#include "exchange/peppol/PeppolDati.h"
#include "common/data/Epasts.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/epasts/RekinaNosutisana.h"
#include "common/epasts/RekinaSablons.h"
#include "common/output/ERekins.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/OuterValues.h"
#include "platform/core/OuterXml.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <vector>

namespace {

// The first direct child of that qualified name (prefix included), namespaces not consulted.
QDomElement Berns(const QDomElement& e, const char* vards) {
    // A null element gives a null element back, so a path can run through missing parts without a
    // check at each step.
    if (e.isNull()) return {};
    const QString v = QString::fromLatin1(vards);
    // Direct children alone are compared: cbc:ID stands at many depths of an invoice, and a search
    // of the whole tree could return the identifier of something else.
    for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement() && n.toElement().tagName() == v) return n.toElement();
    return {};
}

// Each step takes the first child of its name and does not go back. If the first
// cac:PartyTaxScheme has no cbc:CompanyID, a second one is not looked at and the result is null.
QDomElement Cels(QDomElement e, std::initializer_list<const char*> soli) {
    for (const char* s : soli)
        e = Berns(e, s);
    return e;
}

QString Teksts(const QDomElement& e) {
    return e.isNull() ? QString() : e.text();
}

// Everything the waybill needs, read and checked before anything is written.
ERekinaSaturs Nolasit(const QDomElement& sakne, const QString& cels) {
    ERekinaSaturs r;
    const core::OuterPlace vieta{cels, 0};
    const QDomElement pircejs = Cels(sakne, {"cac:AccountingCustomerParty", "cac:Party"});
    // The choice depends on whether cac:PartyIdentification is present, not on what it holds: when
    // it is there, the company number is not consulted. The supplier's identifier and name below
    // follow the same rule.
    if (const QDomElement id = Berns(pircejs, "cac:PartyIdentification"); !id.isNull())
        r.pircejs = Teksts(Berns(id, "cbc:ID"));
    else
        r.pircejs = Teksts(Cels(pircejs, {"cac:PartyLegalEntity", "cbc:CompanyID"}));
    r.numurs = Teksts(Berns(sakne, "cbc:ID"));
    const QString izdots = Teksts(Berns(sakne, "cbc:IssueDate"));
    r.datums = core::outerDate(izdots.trimmed(), vieta, QStringLiteral("cbc:IssueDate"), u"yyyy-MM-dd");
    // The due date is optional. Without the element apmLidz stays an invalid QDate, which the
    // import tests before using it.
    if (const QDomElement d = Berns(sakne, "cbc:DueDate"); !d.isNull())
        r.apmLidz = core::outerDate(d.text().trimmed(), vieta, QStringLiteral("cbc:DueDate"), u"yyyy-MM-dd");
    const QDomElement p = Cels(sakne, {"cac:AccountingSupplierParty", "cac:Party"});
    if (const QDomElement id = Berns(p, "cac:PartyIdentification"); !id.isNull())
        r.piegadatajs = Teksts(Berns(id, "cbc:ID"));
    else
        r.piegadatajs = Teksts(Cels(p, {"cac:PartyLegalEntity", "cbc:CompanyID"}));
    r.pvnNr = Teksts(Cels(p, {"cac:PartyTaxScheme", "cbc:CompanyID"}));
    if (const QDomElement n = Berns(p, "cac:PartyName"); !n.isNull())
        r.nosaukums = Teksts(Berns(n, "cbc:Name"));
    else
        r.nosaukums = Teksts(Cels(p, {"cac:PartyLegalEntity", "cbc:RegistrationName"}));
    if (const QDomElement a = Cels(p, {"cac:PartyLegalEntity", "cac:RegistrationAddress"}); !a.isNull())
        r.adrese = Teksts(Cels(a, {"cac:AddressLine", "cbc:Line"}));
    else
        r.adrese = Teksts(Cels(p, {"cac:PostalAddress", "cbc:StreetName"}));
    const QDomElement konts = Cels(sakne, {"cac:PaymentMeans", "cac:PayeeFinancialAccount"});
    r.konts = Teksts(Berns(konts, "cbc:ID"));
    r.bankasKods = Teksts(Cels(konts, {"cac:FinancialInstitutionBranch", "cbc:ID"}));
    // The number, together with the supplier, is how a repeated invoice is recognised, so a file
    // without one is refused.
    if (r.numurs.trimmed().isEmpty())
        throw core::Error(core::outerLineMessage(vieta, QStringLiteral("nav rēķina numura")));
    int nr = 0;
    for (QDomNode n = sakne.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement() || n.toElement().tagName() != QLatin1String("cac:InvoiceLine")) continue;
        const QDomElement l = n.toElement();
        // Counts the invoice lines from 1, so an error in the third cac:InvoiceLine names 3,
        // whatever its text line in the file.
        const core::OuterPlace rv{cels, ++nr};
        ERekinaRinda ri;
        const QDomElement d = Berns(l, "cbc:InvoicedQuantity");
        ri.daudzums =
            core::outerNumber(Teksts(d), rv, QStringLiteral("daudzums"), core::OuterNumber::Quantity);
        ri.mervieniba = d.attribute(QStringLiteral("unitCode"));
        // H87 is the UN/ECE code for a piece. Other unit codes are kept as they stand in the file.
        if (ri.mervieniba == QLatin1String("H87")) ri.mervieniba = QStringLiteral("GAB");
        ri.cena = core::outerNumber(Teksts(Cels(l, {"cac:Price", "cbc:PriceAmount"})), rv,
                                    QStringLiteral("cena"), core::OuterNumber::Price);
        const QDomElement prece = Berns(l, "cac:Item");
        ri.nosaukums = Teksts(Berns(prece, "cbc:Name"));
        ri.artikuls = Teksts(Cels(prece, {"cac:SellersItemIdentification", "cbc:ID"}));
        const QDomElement kat = Berns(prece, "cac:ClassifiedTaxCategory");
        ri.kategorija = Teksts(Berns(kat, "cbc:ID"));
        // Category O lies outside VAT and carries no percentage, so asking for one would refuse a
        // valid line; the rate stays 0.
        if (ri.kategorija != QLatin1String("O"))
            ri.likme = core::outerNumber(Teksts(Berns(kat, "cbc:Percent")), rv, QStringLiteral("PVN likme"),
                                         core::OuterNumber::Percent, core::kPointFormat, false);
        // One reverse-charge line is enough to flag the whole invoice; the import still decides
        // line by line from the category.
        if (ri.kategorija == QLatin1String("AE")) r.reverss = true;
        r.rindas.push_back(ri);
    }
    return r;
}

// Into <folder>/OK under its own name, replacing a file of that name there.
void PartvietotUzOK(const QString& cels) {
    const QFileInfo fi(cels);
    QDir mape = fi.dir();
    if (!mape.exists(QStringLiteral("OK")) && !mape.mkdir(QStringLiteral("OK")))
        throw core::Error(QStringLiteral("Nevar izveidot mapi %1").arg(mape.filePath(QStringLiteral("OK"))));
    const QString merkis = mape.filePath(QStringLiteral("OK/") + fi.fileName());
    // A file that is already gone, for example moved by another workstation, ends the work
    // quietly. The test stands before the removal, so the copy in OK is not deleted with nothing
    // to replace it.
    if (!QFile::exists(cels)) return;
    // QFile::rename does not overwrite, so an older file of that name has to go first. If it
    // cannot be removed, the rename fails and that is reported.
    QFile::remove(merkis);
    if (!QFile::rename(cels, merkis)) throw core::Error(QStringLiteral("Nevar pārvietot failu %1").arg(cels));
}

} // namespace

std::optional<ERekinaSaturs> LasitERekinu(const QByteArray& dati, const QString& cels) {
    // a note or a name of any size is refused before the document is decoded, which would hold it
    // several times over; an attachment's bytes, which may run long, are passed and never decoded
    const std::initializer_list<QByteArrayView> pielikumi = {"EmbeddedDocumentBinaryObject"};
    core::checkOuterXmlRuns(dati, {cels, 0}, 64 * 1024, pielikumi);
    QDomDocument doc;
    QString kluda;
    int rinda = 0, kolonna = 0;
    // Namespace processing is off, so element names keep their prefix as written, which the paths
    // in Nolasit rely on. On a syntax error rinda holds the text line that goes into the message.
    if (!doc.setContent(core::outerXmlWithoutTexts(dati, pielikumi), false, &kluda, &rinda, &kolonna))
        throw core::Error(core::outerLineMessage({cels, rinda}, kluda));
    const QDomElement sakne = doc.documentElement();
    // The name is compared whole, so a root written with a prefix, such as ubl:Invoice, also gives
    // nothing.
    if (sakne.tagName() != QLatin1String("Invoice")) return std::nullopt;
    return Nolasit(sakne, cels);
}

ERekinaIznakums ImportetERekinaFailu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                     const QString& cels, int nodala, const PeppolZurnals& zurnals) {
    // refused before the file is read or moved: one who may not add receiving waybills changes nothing
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    zurnals(QStringLiteral("Saņemšana no ") + cels);
    // Leaves the file where it is, so the next run over the folder tries it again.
    const auto atstat = [&](const QString& kapec) {
        zurnals(QStringLiteral("    fails netiek lasīts: ") + kapec);
        return ERekinaIznakums::Kluda;
    };
    // A failed move is noted but does not change the outcome, because the waybill may already be
    // written. Such a file is met again on the next run, which finds its waybill and ends with
    // JauIr.
    const auto uzOK = [&](const char* kapec, ERekinaIznakums i) {
        if (kapec) zurnals(QString::fromUtf8(kapec));
        try {
            PartvietotUzOK(cels);
        } catch (const core::Error& e) {
            zurnals(QStringLiteral("    ") + e.message());
        }
        return i;
    };
    std::optional<ERekinaSaturs> nolasits;
    try {
        nolasits = LasitERekinu(core::readOuterFile(cels, core::OuterFile::EInvoice), cels);
    } catch (const core::Error& e) {
        return atstat(e.message());
    }
    if (!nolasits) return uzOK("    fails nesatur E-rēķini informāciju", ERekinaIznakums::NavRekins);
    const ERekinaSaturs& r = *nolasits;
    // Compared character for character: LV123 in the file and 123 in the settings count as two
    // different firms.
    if (r.pircejs != f.ISIREGNR)
        return uzOK("    fails satur citam klientam domātus datus, nelasām", ERekinaIznakums::CitsKlients);
    bool jauIr = false, jaunsPiegadatajs = false;
    try {
        // the supplier, the header, its lines and their stock: one unit, undone whole and written again
        // when another workstation holds a row of it
        rakstitaji::AtkartotPecKonflikta(c, [&] {
            // The block may run more than once, so a value left by an attempt that was undone has
            // to be cleared.
            jauIr = false;
            db::SaveScope save(c);
            // Has to be asked before the next call, which adds a missing supplier and would make
            // it look known. A result of 1 or less counts as not found.
            jaunsPiegadatajs = KlientsPecRegNr(c, r.piegadatajs) <= 1;
            const int piegadatajs = KlientsAtrastVaiIevietot(c, l, r.nosaukums, r.piegadatajs, r.pvnNr,
                                                             r.adrese, r.konts, r.bankasKods, 1);
            TO_preceTable w(c, l, f);
            w.BezKludasLoga = true;
            // Leaving here skips the commit, so the unit ends with nothing written.
            if (w.AtrastPavadzimi(piegadatajs, r.numurs) > 0) {
                jauIr = true;
                return;
            }
            w.OperacijuPiezimes = QStringLiteral("Imports no PEPPOL E-rēķini XML faila");
            w.KustetAtlikumu = true;
            w.ISKLIENT = piegadatajs;
            w.ISNODALA = nodala;
            w.NR_PAVADZ = r.numurs;
            w.DAT_PAVADZ = r.datums;
            w.DAT_SANEM = r.datums;
            // Without a due date in the invoice, the writer's own value is left alone.
            if (r.apmLidz.isValid()) w.APM_LIDZ = r.apmLidz;
            w.PVN_REVERSS = r.reverss ? QStringLiteral("T") : QStringLiteral("F");
            w.O_PAVADZInsert();
            // The writer signals failure by a number that is not positive. Throwing turns that
            // into a way out past the commit, so the supplier and the lines already added are
            // undone too.
            if (w.ISPAVADZ <= 0)
                throw core::Error(w.KludasTeksts.isEmpty() ? QStringLiteral("galva nav ierakstīta")
                                                           : w.KludasTeksts);
            for (const ERekinaRinda& ri : r.rindas) {
                // The same writer object serves all lines, so each field is set anew. Without this
                // zero the goods item of the line before would still be in place when the next is
                // looked up by article or name.
                w.ISPRECE = 0;
                w.ARTIKULS = ri.artikuls;
                w.GNOS = ri.nosaukums;
                w.MERVIENIBA = ri.mervieniba;
                w.NODOKLIS = ri.kategorija == QLatin1String("O") ? 0 : ri.likme;
                // Set for each line separately: an invoice with one S line at 21 and one AE line
                // has T in its header, 0 on the first line and 1 on the second.
                w.ZovadePVNReverss = ri.kategorija == QLatin1String("AE") ? 1 : 0;
                w.DAUDZUMS = ri.daudzums;
                w.CENA = ri.cena;
                w.O_PRECEInsert();
                if (w.RindasISN <= 0)
                    throw core::Error(w.KludasTeksts.isEmpty() ? QStringLiteral("rinda nav ierakstīta")
                                                               : w.KludasTeksts);
            }
            // Stands before the commit, so an error thrown here also leaves nothing of the file in
            // the database.
            w.Saglabat();
            save.commit();
        });
    } catch (const core::Error& e) {
        return atstat(e.message());
    }
    // The outcome is reported after the unit has ended, so an attempt that was undone and repeated
    // leaves no lines in the journal.
    if (jauIr) {
        zurnals(QStringLiteral("    klientam jau ir šāda pavadzīme Nr.") + r.numurs +
                QStringLiteral(", nelasām"));
        return uzOK(nullptr, ERekinaIznakums::JauIr);
    }
    if (jaunsPiegadatajs)
        zurnals(QStringLiteral("    pievienots piegādātājs ") + r.nosaukums + QStringLiteral(" (") +
                r.piegadatajs + QLatin1Char(')'));
    return uzOK(nullptr, ERekinaIznakums::Ierakstits);
}

void SanemsanasImports(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, const QString& mape,
                       int nodala, const PeppolZurnals& zurnals, ui::IProgress& gaita) {
    // Asked here as well as for each file, so a user without the right is refused even when the
    // folder is missing or empty.
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    zurnals(QStringLiteral("Sāku saņemšanas importu..."));
    QDir d(mape);
    if (!d.exists()) {
        zurnals(QStringLiteral("    nav atrodams katalogs ") + mape);
        return;
    }
    // The names are listed once before the loop, so moving files away does not disturb the walk.
    // QDir::Files leaves folders out, OK among them.
    const QStringList faili =
        d.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    gaita.setRange(int(faili.size()));
    for (const QString& v : faili) {
        // Checked between files, so a stop does not cut into one that is being written.
        gaita.check();
        // The outcome is not looked at: a failed file has already put its reason in the journal,
        // and the next one is tried.
        ImportetERekinaFailu(c, l, f, d.filePath(v), nodala, zurnals);
        gaita.step();
    }
    zurnals(QStringLiteral("Saņemšanas imports OK"));
}

bool SutitERekinus(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                   const QString& izvadesMape, IServisaEpasts& pasts, const PeppolZurnals& zurnals,
                   ui::IProgress& gaita) {
    PrasitAtzimetNosutitu(l, DokPavadzime);
    // the mail window's own message, so one translation row serves both
    if (!QFile::exists(RekinaSablonaCels())) {
        ui::msg().show(TranslateLine(QStringLiteral("RekiniE_Mail"), QStringLiteral("btSutitClick1"),
                                     QStringLiteral("Nav atrodams fails %1 !!!"), {RekinaSablonaCels()}));
        return false;
    }
    struct Sutama {
        int isn;
        QString numurs, klients, adrese;
    };
    // The whole list is read first and the query goes out of scope with its block, so no cursor
    // stays open while mails are sent and the same table is marked.
    std::vector<Sutama> sutamas;
    {
        db::Query q(
            c,
            QStringLiteral("SELECT O_PAVOUT.ISN, O_PAVOUT.NR_PAVADZ, N_KLIENT.GNOS AS KLIENTS, "
                           "N_KLIENT.E_REKINI_MAIL FROM O_PAVOUT JOIN N_KLIENT ON "
                           "O_PAVOUT.ISKLIENT = N_KLIENT.ISN WHERE N_KLIENT.FTP_TIPS = 6 AND "
                           "COALESCE(O_PAVOUT.FTP_STATUSS, 0) = 0 AND COALESCE(N_KLIENT.E_REKINI_MAIL, '') "
                           "<> '' ORDER BY O_PAVOUT.ISN"),
            &c.shared());
        for (q.open(); !q.eof(); q.next())
            sutamas.push_back(
                {q.field(0).asInt(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString()});
    }
    if (sutamas.empty()) {
        // a run that found nothing says so, or the clerk cannot tell it from one that never ran
        zurnals(TranslateLine(QStringLiteral("ExpPEPPOL_E_Rekini"), QStringLiteral("NavKoSutit"),
                              QStringLiteral("Nav pavadzīmju, ko sūtīt")));
        return true;
    }
    const QString tema = QStringLiteral("PEPPOL E-rēķins no ") + f.ISIORGNOS;
    // every letter of the run has the same text: the template is read once
    const QString vestule = RekinaSablonaTeksts();
    gaita.setRange(int(sutamas.size()));
    for (const Sutama& s : sutamas) {
        // A stop takes effect before the next waybill; those already mailed have been marked by
        // then.
        gaita.check();
        zurnals(QStringLiteral("Sūtu ") + s.numurs + QLatin1Char(' ') + s.klients);
        const QString cels = ERekinsXML(c, f, izvadesMape, QStringLiteral("O_PAVOUT"), s.isn);
        // without its e-invoice the mail would go out empty and the waybill be counted as sent
        if (cels.isEmpty() || !QFile::exists(cels)) {
            zurnals(QStringLiteral("    nav nosūtīts"));
            // A skipped waybill is counted as well, so the progress still reaches its full range.
            gaita.step();
            continue;
        }
        // A negative result means the mail was refused, and the loop goes on. A core::Error is not
        // caught here: it ends the run and reaches the caller.
        if (pasts.SendEMail(cels, vestule, s.adrese, QString(), tema) < 0) {
            zurnals(QStringLiteral("    nav nosūtīts"));
        } else {
            // Marked straight after its own mail and not at the end of the run, so a later stop or
            // error does not cause this waybill to be mailed twice.
            AtzimetNosutitu(c, l, DokPavadzime, s.isn);
        }
        gaita.step();
    }
    return true;
}
