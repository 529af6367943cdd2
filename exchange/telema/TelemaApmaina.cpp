/*
 * Exchanges documents with Telema over its REST interface: suppliers' invoices and buyers' orders
 * come in, own orders and waybills go out. RunTelemaExchange drives the enabled processes over one
 * TTelemaSavienojums, which holds the access token, the last error text and the counts of
 * documents posted and refused. An import fetches the waiting documents, writes each one of its
 * own type in a database unit of its own and sends feedback only after that unit is committed or
 * the document is found already written. An export lists the unsent documents, builds the XML of
 * each, posts it and marks it sent only on acceptance. GetAcessToken has to succeed before Get or
 * Post is used, since both send the token it stores.
 */
#include "exchange/telema/TelemaApmaina.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/epasts/RekinaNosutisana.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "exchange/telema/TelemaDokuments.h"
#include "platform/core/Cancelled.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <vector>

namespace {

// The answer's body goes in whole, so the operator's own explanation reaches the log. After a
// transport failure the same line is still built from whatever status and body the response holds.
QString statusaRinda(const QString& sakums, const net::HttpResponse& a) {
    return sakums + QString::number(a.status) + QStringLiteral(" Paziņojums:") + QString::fromUtf8(a.body);
}

// A document that cannot be written whole: its unit is undone and it gets no feedback.
struct DokumentaKluda : core::Error {
    using core::Error::Error;
};

// Usually given a part already cut out with XMLVertiba, such as DocumentInfo or SellerParty, so
// that the name is looked up within that part.
QString txt(const QString& xml, const char* vards) {
    return TelemaTeksts(xml, QString::fromLatin1(vards));
}
// A missing number and a sent 0 look the same here unless kadNav tells them apart. Where the
// difference matters (SumBeforeVAT, ItemPrice, an order line's AddRate) the imports call
// TelemaSkaitlis themselves and test the optional.
double sk(const QString& xml, const char* vards, double kadNav = 0) {
    return TelemaSkaitlis(XMLVertiba(xml, QString::fromLatin1(vards)), QString::fromLatin1(vards))
        .value_or(kadNav);
}

// Database flags are text: just "T" is true, while "F", an empty text and the empty default of a
// query that found no row are all false.
bool tf(const QString& v) {
    return v == QLatin1String("T");
}

} // namespace

QString TelemasAtslega() {
    return reg::root() + QStringLiteral("\\Telema");
}

// Without the registry key the defaults of TelemaIstatijumi come back unchanged. The address and
// the key pair are read as one group, so an unreadable one also leaves those after it at their
// defaults; the options further down are each guarded on their own.
TelemaIestatijumi LasitTelemasIestatijumus() {
    TelemaIestatijumi i;
    reg::RegKey r;
    if (!r.openKey(TelemasAtslega(), false)) return i;
    try {
        // A missing value gives an empty text here and replaces the default, unlike in lasit
        // below, where a missing value leaves the default alone.
        const auto t = [&](const char* v) {
            const QString n = QString::fromLatin1(v);
            return r.valueExists(n) ? r.readString(n) : QString();
        };
        i.RESTHttps = t("RESTHttps");
        i.ClientID = t("ClientID");
        // a secret stored plain is read as it is and written protected at the next save
        i.SecretKey = LietotajaAizsardziba().Atklat(t("SecretKey"));
    } catch (const reg::Error&) {
    }
    // One try for each value, so that a value of the wrong type costs that option alone and the
    // rest are still read. The setter runs only when the value exists.
    const auto lasit = [&](const char* vards, const std::function<void(const QString&)>& likt) {
        const QString v = QString::fromLatin1(vards);
        try {
            if (r.valueExists(v)) likt(v);
        } catch (const reg::Error&) {
            // an unreadable value keeps its default
        }
    };
    lasit("SanPZImports", [&](const QString& v) { i.SanPZImports = r.readBool(v); });
    lasit("PasutImports", [&](const QString& v) { i.PasutImports = r.readBool(v); });
    lasit("PasutExports", [&](const QString& v) { i.PasutExports = r.readBool(v); });
    lasit("IzrPZExports", [&](const QString& v) { i.IzrPZExports = r.readBool(v); });
    lasit("SanNeapstiprin", [&](const QString& v) { i.SanNeapstiprin = r.readBool(v); });
    lasit("AutoImports", [&](const QString& v) { i.AutoImports = r.readBool(v); });
    lasit("Isnodala", [&](const QString& v) { i.Isnodala = r.readInteger(v); });
    lasit("LaiksNo", [&](const QString& v) { i.LaiksNo = r.readString(v); });
    lasit("LaiksLidz", [&](const QString& v) { i.LaiksLidz = r.readString(v); });
    lasit("PasutijumaDatumaFlag", [&](const QString& v) { i.PasutijumaDatumaFlag = r.readInteger(v); });
    lasit("KlientaAtpazisana", [&](const QString& v) { i.KlientaAtpazisana = r.readInteger(v); });
    return i;
}

// The counterpart of LasitTelemasIestatijumus: a value name or type changed here has to change
// there too, or the setting falls back to its default at the next read. Registry errors are not
// caught and reach the caller.
void SaglabatTelemasIestatijumus(const TelemaIestatijumi& i) {
    reg::RegKey r;
    r.openKey(TelemasAtslega(), true);
    r.writeString(QStringLiteral("RESTHttps"), i.RESTHttps);
    r.writeString(QStringLiteral("ClientID"), i.ClientID);
    r.writeString(QStringLiteral("SecretKey"), LietotajaAizsardziba().Aizsargat(i.SecretKey));
    r.writeInteger(QStringLiteral("Isnodala"), i.Isnodala);
    // The flags are stored as the integers 1 and 0, which readBool takes back when the settings
    // are loaded.
    r.writeInteger(QStringLiteral("SanPZImports"), i.SanPZImports ? 1 : 0);
    r.writeInteger(QStringLiteral("PasutImports"), i.PasutImports ? 1 : 0);
    r.writeInteger(QStringLiteral("PasutExports"), i.PasutExports ? 1 : 0);
    r.writeInteger(QStringLiteral("IzrPZExports"), i.IzrPZExports ? 1 : 0);
    r.writeInteger(QStringLiteral("AutoImports"), i.AutoImports ? 1 : 0);
    r.writeInteger(QStringLiteral("SanNeapstiprin"), i.SanNeapstiprin ? 1 : 0);
    r.writeString(QStringLiteral("LaiksNo"), i.LaiksNo);
    r.writeString(QStringLiteral("LaiksLidz"), i.LaiksLidz);
    r.writeInteger(QStringLiteral("PasutijumaDatumaFlag"), i.PasutijumaDatumaFlag);
    r.writeInteger(QStringLiteral("KlientaAtpazisana"), i.KlientaAtpazisana);
}

// The file is opened and closed for each line, so nothing is held open between lines and earlier
// ones stay in place. It is opened without text mode, which is why the line end is written out as
// CR LF.
void TelemaLogRinda(const QString& fails, const QDateTime& laiks, const QString& teksts) {
    QFile f(fails);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return; // the line stays in the list only
    f.write(core::toCp1257(laiks.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QLatin1Char(' ') + teksts +
                           QStringLiteral("\r\n")));
}

// Reads PiekluvesKods at the moment of the call, so a line is masked with the token in force then.
// Both the secret key and the token are covered, because answer bodies and transport errors are
// put into the messages as they come.
QString TTelemaSavienojums::Drosi(QString teksts) const {
    return core::hideSecrets(teksts, {m_i.SecretKey, PiekluvesKods});
}

// The callback is optional: without one the line is dropped. Masking happens here, so a caller
// passes its text as it is, and new log output should go through this method rather than call
// rakstitLogu directly.
void TTelemaSavienojums::Logs(const QString& teksts) {
    if (m_v.rakstitLogu) m_v.rakstitLogu(Drosi(teksts));
}

void TTelemaSavienojums::Kluda(const QString& tags, const QString& teksts) {
    if (m_v.kluda) m_v.kluda(tags, Drosi(teksts));
}

// The token request is the one sent without authorization, as the token does not exist until it is
// answered. The pairs are built anew for each request and so carry the current PiekluvesKods.
net::HttpClient::Pairs TTelemaSavienojums::galvenes(bool arAutorizaciju) const {
    net::HttpClient::Pairs g{
        {QStringLiteral("Accept"), QStringLiteral("application/json, text/plain; q=0.9, text/html;q=0.8,")},
        {QStringLiteral("Accept-Charset"), QStringLiteral("utf-8, *;q=0.8")}};
    if (arAutorizaciju)
        g.append({QStringLiteral("Authorization"), QStringLiteral("Bearer ") + PiekluvesKods});
    return g;
}

// Address and resource are joined with no separator, here as in Post and GetAcessToken, so the
// address in m_i has to end with its own slash and a resource must not begin with one.
net::HttpResponse TTelemaSavienojums::Get(const QString& resurss) {
    return m_http.get(m_i.RESTHttps + resurss, {}, galvenes(true));
}

net::HttpResponse TTelemaSavienojums::Post(const QString& resurss, const QByteArray& body) {
    return m_http.post(m_i.RESTHttps + resurss, body, QStringLiteral("application/json"), galvenes(true));
}

// Asks for a new token with the key pair. A transport failure is both reported and logged, a
// refusal or an unusable answer is logged only; KludasTeksts is left to the caller, which sets its
// own text when this returns false.
bool TTelemaSavienojums::GetAcessToken() {
    // Cleared first, so that after a failed request no token of an earlier process is left to be
    // sent by mistake.
    PiekluvesKods.clear();
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("clientId"), m_i.ClientID},
                                                      {QStringLiteral("clientSecret"), m_i.SecretKey}})
                                .toJson(QJsonDocument::Compact);
    const net::HttpResponse a = m_http.post(m_i.RESTHttps + QStringLiteral("auth/accessToken"), body,
                                            QStringLiteral("application/json"), galvenes(false));
    if (!a.error.isEmpty()) {
        const QString t =
            TranslateLine(QStringLiteral("TTelemaRest"), QStringLiteral("GetAcessTokenM1"),
                          QStringLiteral("Kļūda iegūstot piekļuves kodu Telema. Paziņojums :\n")) +
            a.error;
        Kluda(QStringLiteral("TTelemaRest::GetAcessToken"), t);
        Logs(t);
        return false;
    }
    if (a.status != 200) {
        Logs(statusaRinda(QStringLiteral("Kļūda iegūstot piekļuves kodu "), a));
        return false;
    }
    // A body that is not JSON gives a null document, and a missing or non-text accessToken gives
    // an empty string, so all these cases end in the one empty test below.
    const QJsonDocument d = QJsonDocument::fromJson(a.body);
    const QString kods =
        d.isObject() ? d.object().value(QStringLiteral("accessToken")).toString() : QString();
    if (kods.isEmpty()) {
        Logs(QStringLiteral("Kļūda iegūstot piekļuves kodu: atbildē nav accessToken"));
        return false;
    }
    PiekluvesKods = kods;
    return true;
}

// Sends the feedback that a document was taken. False undoes nothing: the document is already
// committed by then, and if it is delivered again the import finds it in the database and only
// repeats the feedback.
bool TTelemaSavienojums::Apstiprinat(const QJsonValue& id, const QString& tags, const QString& tulkotaKluda,
                                     const QString& kludasTeksts) {
    const net::HttpResponse a = Post(QStringLiteral("data/feedback"), TelemaApstiprinajums(id));
    if (!a.error.isEmpty()) {
        const QString t = tulkotaKluda + a.error;
        Kluda(tags, t);
        Logs(t);
    }
    // A good status alone is not enough, the answer must also name exactly one document. The
    // spaces are part of the match: " with 0 documents" fails and so does " with 11 documents".
    // After a transport failure the status line is logged too, as a second line.
    if (a.ok() && a.body.contains(" with 1 documents")) return true;
    const QString t = statusaRinda(kludasTeksts + QLatin1Char(' '), a);
    KludasTeksts = t;
    Logs(t);
    return false;
}

namespace {

// The answer of "data", or nullopt with the reason logged.
std::optional<QList<TelemaSanemtais>> sanemt(TTelemaSavienojums& s, const char* tags, bool logotStatusu) {
    // One answer holds invoices and orders together. Each import asks for it anew and passes over
    // the other's type. An empty list is a normal answer with nothing to do, while nullopt means
    // the run cannot go on and KludasTeksts says why.
    const net::HttpResponse a = s.Get(QStringLiteral("data"));
    if (!a.error.isEmpty()) {
        const QString t = TranslateLine(QStringLiteral("TTelemaRest"), QStringLiteral("TelemaImportOrdersM1"),
                                        QStringLiteral("Kļūda saņemot datus no Telema. Paziņojums :\n")) +
                          a.error;
        s.KludasTeksts = t;
        s.Kluda(QString::fromLatin1(tags), t);
        s.Logs(t);
        return std::nullopt;
    }
    if (a.status != 200) {
        const QString t = statusaRinda(QStringLiteral("Kļūda saņemot datus no Telema "), a);
        s.KludasTeksts = t;
        if (logotStatusu) s.Logs(t);
        return std::nullopt;
    }
    auto d = TelemaSanemtie(a.body);
    if (!d) {
        const QString t =
            QStringLiteral("Telema atbilde nav saprotama (nav data.documents), nekas netiek ielasīts");
        s.KludasTeksts = t;
        s.Logs(t);
    }
    return d;
}

// The comparison is exact apart from surrounding blanks, so "Invoice" with a capital is not
// "invoice". A document of a type no import asks for is passed over without a log line or
// feedback.
bool veids(const QString& dokuments, const char* kads) {
    return XMLVertiba(dokuments, QStringLiteral("DocumentType")).trimmed() == QLatin1String(kads);
}

// The outer element is cut out first, because the same inner name, such as GLN, can stand under
// several parties of one document.
QString ieksa(const QString& xml, const char* a, const char* b) {
    return TelemaTeksts(XMLVertiba(xml, QString::fromLatin1(a)), QString::fromLatin1(b));
}

} // namespace

namespace {

// A process the rights refuse: the refusal where the run's errors are read, before anything is
// sent or written. False then.
bool atlauts(TTelemaSavienojums& s, const QString& tags, const std::function<void()>& prasit) {
    // Only a refusal of rights is turned into false; any other error from prasit goes on to the
    // caller. The text is both kept in KludasTeksts and reported, so the caller just returns.
    try {
        prasit();
    } catch (const TiesibuAtteikums& e) {
        s.KludasTeksts = e.message();
        s.Kluda(tags, s.KludasTeksts);
        return false;
    }
    return true;
}

} // namespace

// A process that is switched off asks for no right, so with all four off the answer is true. With
// only PasutExports on, just the right to mark orders sent is looked at. The rights to create a
// supplier or a bank are not part of this; the invoice import asks for them when it meets a new
// one.
bool TelemaVarVeikt(const TelemaIestatijumi& i, const Lietotajs& l) {
    return (!i.SanPZImports || VarRakstit(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns)) &&
           (!i.PasutImports || VarRakstit(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns)) &&
           (!i.PasutExports || VarAtzimetNosutitu(l, DokPasutijums)) &&
           (!i.IzrPZExports || VarAtzimetNosutitu(l, DokPavadzime));
}

// Turns each supplier's invoice into a receiving waybill. The supplier is found by registration
// number, or created, and the waybill by supplier and number. A failed document is logged and left
// without feedback, and the loop goes on with the next.
void TelemaImportInvoices(TTelemaSavienojums& s, const TelemaIestatijumi& i, TelemaVide& v,
                          ui::IProgress& gaita) {
    db::Connection& c = *v.c;
    const QString tags = QStringLiteral("TTelemaRest::TelemaImportInvoices");
    s.Logs(QStringLiteral("Start TelemaImportInvoices"));
    // the run writes receiving waybills (and a supplier card a waybill names): refused, it reads nothing
    // and says so where the run's errors are read, and the run's other parts go on
    if (!atlauts(s, tags, [&] { PrasitTiesibas(v.lietotajs, RakstitajaVeids::Sanemsana, Darbiba::Jauns); }))
        return;
    if (!s.GetAcessToken()) {
        s.KludasTeksts = QStringLiteral("Neizdevās inicializēt Telema!!");
        s.Kluda(tags, s.KludasTeksts);
        return;
    }
    const auto dokumenti = sanemt(s, "TTelemaRest::TelemaImportInvoices", true);
    if (!dokumenti) return;
    gaita.setRange(int(dokumenti->size()));
    for (const TelemaSanemtais& d : *dokumenti) {
        // Called between documents and outside the try below, so a stop asked for here never falls
        // in the middle of a unit.
        gaita.check();
        gaita.step();
        // the buyers' orders of the same delivery stay for the order import
        if (!veids(d.dokuments, "invoice")) continue;
        const QString x = d.dokuments;
        const QString pardevejs = XMLVertiba(x, QStringLiteral("SellerParty"));
        const QString info = XMLVertiba(x, QStringLiteral("DocumentInfo"));
        const QString numurs = txt(info, "DocumentNum"), serija = txt(info, "DocumentSerialNum");
        const QString id = TelemaIdTeksts(d.id);
        bool apstiprinat = false;
        // an attempt undone for a held row is written again: its log lines are kept until it ends
        QStringList zinas;
        const auto logs = [&](const QString& t) { zinas << t; };
        try {
            // the supplier and its waybill are one unit, undone whole and written again when another
            // workstation holds a stock row of it
            rakstitaji::AtkartotPecKonflikta(c, [&] {
                // What an undone attempt left outside the database has to be reset by hand: the
                // lambda may run several times, and a flag or log lines from an earlier pass would
                // otherwise survive into the next.
                apstiprinat = false;
                zinas.clear();
                db::SaveScope vieniba(c);
                const QString regNr = txt(pardevejs, "RegNum").trimmed();
                int klients = 0, klNodala = 0;
                QString klNosaukums, artKolonna, iepC;
                // Used twice: to look for the supplier and, after an insert, to read the new card
                // back with its ISN and column defaults. If several cards share the number, the
                // lowest ISN wins, so the choice is the same on each run.
                const auto nolasit = [&] {
                    db::Query q(c,
                                QStringLiteral(
                                    "SELECT FIRST 1 ISN, GNOS, FTP_ISNODALA, FTP_DATI_IEP_C, FTP_ARTIKULS3 "
                                    "FROM N_KLIENT WHERE REGNR = :R ORDER BY ISN"),
                                &c.shared());
                    q.setParam(u"R", regNr);
                    q.open();
                    if (q.eof()) return false;
                    klients = q.field(0).asInt();
                    klNosaukums = q.field(1).asString();
                    klNodala = q.field(2).asInt();
                    iepC = q.field(3).asString();
                    artKolonna = q.field(4).asString();
                    return true;
                };
                if (regNr.isEmpty())
                    throw DokumentaKluda(QStringLiteral("Rēķinā nav piegādātāja reģistrācijas numura"));
                // a longer one matches no client and fits no card
                if (regNr.size() > 15)
                    throw DokumentaKluda(
                        QStringLiteral("Piegādātāja reģistrācijas numurs %1 ir garāks par 15 zīmēm")
                            .arg(regNr.left(40)));
                if (!nolasit()) {
                    // a new supplier is a client's card, its bank a bank's: each under its own new right
                    PrasitTiesibas(v.lietotajs, RakstitajaVeids::Klienti, Darbiba::Jauns);
                    const QString bic = txt(pardevejs, "BIC").left(30);
                    int banka = db::scalar<int>(
                        c, QStringLiteral("SELECT FIRST 1 ISN FROM N_BANKA WHERE KODS = :K ORDER BY ISN"),
                        {{"K", bic}}, 0, &c.shared());
                    if (banka <= 0) {
                        PrasitTiesibas(v.lietotajs, RakstitajaVeids::Bankas, Darbiba::Jauns);
                        banka = rakstitaji::Ievietot(
                            c, QStringLiteral("N_BANKA"),
                            {{"GNOS", txt(pardevejs, "BankName").left(60)}, {"KODS", bic}});
                    }
                    // the card's columns keep what fits, as the writers do
                    rakstitaji::Ievietot(c, QStringLiteral("N_KLIENT"),
                                         {{"GNOS", txt(pardevejs, "Name").left(250)},
                                          {"REGNR", regNr},
                                          {"PVNKODS", txt(pardevejs, "VATRegNum").left(15)},
                                          {"VALSTS", txt(pardevejs, "Country").left(40)},
                                          {"VALSTS_KODS", txt(pardevejs, "CountryCode").left(40)},
                                          {"PASTINDEKS", txt(pardevejs, "PostalCode").left(10)},
                                          {"ADRESE", txt(pardevejs, "Address1").left(250)},
                                          {"KONTS", txt(pardevejs, "IBAN").left(30)},
                                          {"ISBANKA", banka}});
                    if (!nolasit()) throw DokumentaKluda(QStringLiteral("Piegādātājs netika ierakstīts"));
                    // For a supplier created just now both settings count as unset. tf(iepC) is
                    // then false, so a line without SumBeforeVAT gets price 0 instead of failing
                    // the whole invoice.
                    iepC.clear();
                    artKolonna.clear();
                }
                TO_preceTable w(c, v.lietotajs, v.firma);
                // The outcome of the inserts is read from the writer itself: ISPAVADZ or RindasISN
                // at 0 or below means failure, with the reason in KludasTeksts. Each insert is
                // therefore followed by such a test, which throws to undo the unit.
                w.BezKludasLoga = true;
                if (w.AtrastPavadzimi(klients, numurs) > 0) {
                    // delivered again: written before, so only confirmed
                    logs(QStringLiteral("Pavadzīme TelemaID ") + id + QStringLiteral(" Nr ") + serija +
                         QLatin1Char(' ') + numurs + QStringLiteral(" jau ir ielasīta"));
                    // There is nothing to write, so the unit is closed without a commit, yet the
                    // flag is set. Without the feedback the operator could go on delivering the
                    // same invoice.
                    vieniba.rollback();
                    apstiprinat = true;
                } else {
                    w.NR_PAVADZ = numurs;
                    w.PZ_SERIJA = serija;
                    w.DAT_PAVADZ = DatumsNoTeksta(XMLVertiba(info, QStringLiteral("InvoiceDate")));
                    w.DAT_SANEM = DatumsNoTeksta(XMLVertiba(info, QStringLiteral("DeliveryDateActual")));
                    w.APM_LIDZ = DatumsNoTeksta(XMLVertiba(info, QStringLiteral("DueDate")));
                    w.NELEGALIZ = i.SanNeapstiprin;
                    w.ISKLIENT = klients;
                    int nodala = klNodala;
                    // The supplier's own department comes first; otherwise the delivery party's
                    // codes are tried in turn. A result of 1 counts as not found yet: with
                    // PartyCode empty (1) and GLN leading to department 5 the loop stops at 5 and
                    // ILN is not read. If no code leads above 1, department 1 is used.
                    if (nodala == 0) {
                        const QString piegade = XMLVertiba(x, QStringLiteral("DeliveryParty"));
                        for (const char* k : {"PartyCode", "GLN", "ILN"}) {
                            const QString kods = txt(piegade, k);
                            nodala = kods.trimmed().isEmpty() ? 1 : NodalaPecKoda(c, kods, 2);
                            if (nodala > 1) break;
                        }
                        if (nodala <= 0) nodala = 1;
                    }
                    w.ISNODALA = nodala;
                    w.PASUT_NR = txt(x, "SourceDocumentNum");
                    w.OperacijuPiezimes = QStringLiteral("IMPORTS NO TELEMA-REST");
                    const QString nodNosaukums =
                        db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = :N"),
                                            {{"N", nodala}}, {}, &c.shared());
                    logs(QStringLiteral("Pavadzīme TelemaID ") + id + QStringLiteral(" Nr ") + serija +
                         QLatin1Char(' ') + numurs + QStringLiteral(" datums ") +
                         w.DAT_PAVADZ.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" Klients ") +
                         klNosaukums + QStringLiteral(" Nodaļa:") + nodNosaukums);
                    w.O_PAVADZInsert();
                    if (w.ISPAVADZ <= 0) throw DokumentaKluda(w.KludasTeksts);
                    for (const QString& e : TelemaRindas(x)) {
                        const QString artikuls =
                            AtrastArtikulu(c, v.lietotajs, v.firma.DEF_PVN, txt(e, "GTIN"), QString(),
                                           txt(e, "SellerItemCode"), txt(e, "ItemDescription"),
                                           txt(e, "UnitOfMeasure"), txt(e, "TaxRate"), QString(), artKolonna);
                        const double daudzums = sk(e, "AmountInvoiced");
                        const std::optional<double> summa = TelemaSkaitlis(
                            XMLVertiba(e, QStringLiteral("SumBeforeVAT")), QStringLiteral("SumBeforeVAT"));
                        // This has to stay ahead of the price, which divides by the amount. Lines
                        // of zero amount are left out without a log line.
                        if (daudzums == 0) continue;
                        // Such a line is logged and left out, while the rest of the waybill is
                        // still written and confirmed.
                        if (artikuls.isEmpty()) {
                            logs(QStringLiteral("Prece bez artikula pavadzīmē Nr.") + numurs +
                                 QStringLiteral(" Nosaukums:") + txt(e, "ItemDescription"));
                            continue;
                        }
                        if (!summa && tf(iepC))
                            throw DokumentaKluda(QStringLiteral("Rindai bez SumBeforeVAT nav cenas: ") +
                                                 artikuls);
                        // One writer object serves all lines of the waybill, so each field of the
                        // line is set anew; a field left out here would keep the value of the line
                        // before.
                        w.ISPRECE = 0;
                        w.ARTIKULS = artikuls;
                        w.GNOS = txt(e, "ItemDescription");
                        w.MERVIENIBA = txt(e, "UnitOfMeasure");
                        w.NODOKLIS = sk(e, "VATRate");
                        w.DAUDZUMS = daudzums;
                        w.ATLAIDE = sk(e, "AddRate");
                        // The price is worked out from the line's sum without VAT: 30.00 for 12
                        // pieces gives 2.50. A returned line keeps a positive price, as -10.00
                        // over -2 gives 5.00.
                        w.CENA = summa ? *summa / daudzums : 0;
                        w.KustetAtlikumu = true;
                        w.O_PRECEInsert();
                        if (w.RindasISN <= 0) throw DokumentaKluda(w.KludasTeksts);
                        // Compares the price with the one on the goods card and only logs a
                        // difference; the line keeps the sender's price. A card price of 0 or less
                        // counts as not defined. Differences up to 0.009 are taken as rounding:
                        // 2.505 against 2.50 is silent, 2.52 is logged.
                        db::Query p(
                            c,
                            QStringLiteral("SELECT NEWIEPCENA, GNOS, ARTIKULS FROM N_KLPREC WHERE ISN = :P"),
                            &c.shared());
                        p.setParam(u"P", w.RindasISPRECE);
                        p.open();
                        if (!p.eof()) {
                            const double defineta = p.field(0).asDouble();
                            if (defineta > 0 && std::abs(defineta - w.CENA) > 0.009)
                                logs(QStringLiteral("Nesakrīt iep.cena !!! Artikuls:") +
                                     p.field(2).asString() + QStringLiteral(" Nosūtītāja cena:") +
                                     QString::number(w.CENA, 'f', 3) + QStringLiteral(" Definētā cena:") +
                                     QString::number(defineta, 'f', 3) + QStringLiteral(" Prece:") +
                                     p.field(1).asString());
                        }
                    }
                    // Save, commit, then the flag, in this order: an exception from either of the
                    // first two leaves apstiprinat false, so feedback never goes out for a waybill
                    // that is not stored.
                    w.Saglabat();
                    vieniba.commit();
                    apstiprinat = true;
                }
            });
            // Written once the repeated attempts are over, so the log shows the lines of the final
            // attempt only, once each.
            for (const QString& z : zinas)
                s.Logs(z);
        } catch (const core::Cancelled&) {
            // Stands before the general handler so that a cancelled run ends here and is not
            // logged as one more failed document.
            throw;
        } catch (const core::Error& e) {
            for (const QString& z : zinas)
                s.Logs(z);
            const QString t =
                TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                              QStringLiteral("Kļūda:\n")) +
                e.message();
            s.Kluda(QStringLiteral("TTelemaaReceive::TelemaImportInvoices"), t);
            s.Logs(QStringLiteral("Pavadzīme TelemaID ") + id + QStringLiteral(" Nr ") + numurs +
                   QStringLiteral(" netika ierakstīta: ") + e.message());
        }
        // The request is made outside the database unit and outside the try: a slow or failed
        // answer holds no rows and cannot undo the waybill.
        if (apstiprinat)
            s.Apstiprinat(
                d.id, tags,
                TranslateLine(QStringLiteral("TTelemaRest"), QStringLiteral("TelemaImportInvoicesM1"),
                              QStringLiteral("Kļūda ievietojot apstiprinājuma pazīmi saņemšanas P/Z no "
                                             "Telema. Paziņojums :\n")),
                QStringLiteral("Kļūda ievietojot apstiprinājuma pazīmi saņemšanas P/Z no Telema"));
    }
    s.Logs(QStringLiteral("Pabeigts TelemaImportInvoices"));
}

// Turns each buyer's order into an order in the database, with the same rule as the invoices: one
// unit for each document and feedback only when it is stored or was stored before. Here a unit is
// tried once, with no repeat after a conflict, so its log lines can be written at once.
void TelemaImportOrders(TTelemaSavienojums& s, const TelemaIestatijumi& i, TelemaVide& v,
                        ui::IProgress& gaita) {
    db::Connection& c = *v.c;
    const QString tags = QStringLiteral("TTelemaRest::TelemaImportOrders");
    s.KludasTeksts.clear();
    s.Logs(QStringLiteral("Start TelemaImportOrders"));
    if (!atlauts(s, tags, [&] { PrasitTiesibas(v.lietotajs, RakstitajaVeids::Pasutijumi, Darbiba::Jauns); }))
        return;
    if (!s.GetAcessToken()) {
        s.KludasTeksts = QStringLiteral("Neizdevās inicializēt Telema!!!");
        s.Kluda(tags, s.KludasTeksts);
        return;
    }
    const auto dokumenti = sanemt(s, "TTelemaRest::TelemaImportOrders", true);
    if (!dokumenti) return;
    gaita.setRange(int(dokumenti->size()));
    for (const TelemaSanemtais& d : *dokumenti) {
        gaita.check();
        gaita.step();
        // the suppliers' invoices of the same delivery stay for the invoice import
        if (!veids(d.dokuments, "order")) continue;
        const QString x = d.dokuments;
        const QString info = XMLVertiba(x, QStringLiteral("DocumentInfo"));
        const QString numurs = txt(info, "DocumentNum"), serija = txt(info, "DocumentSerialNum");
        bool apstiprinat = false;
        try {
            // The buyer is recognised by the place of delivery, not by the buyer's party: ILN
            // first, GLN when that is empty.
            QString kods = ieksa(x, "DeliveryParty", "ILN");
            if (kods.isEmpty()) kods = ieksa(x, "DeliveryParty", "GLN");
            QDate datums = DatumsNoTeksta(XMLVertiba(info, QStringLiteral("OrderDate")));
            const QDate piegade = DatumsNoTeksta(XMLVertiba(info, QStringLiteral("DeliveryDateRequested")));
            // The date chosen here is stored and is also part of the search for an order already
            // read. Changing the setting between two deliveries of one order can therefore make
            // the second look new.
            if (i.PasutijumaDatumaFlag == 1) datums = piegade;
            int strv = 0;
            // This client serves only the search for an earlier copy. It is not handed to the
            // writer, which gets the code itself below and whose ISKLIENT is used from then on. An
            // order without a code is looked for under client 1.
            const int klients = kods.trimmed().isEmpty()   ? 1
                                : i.KlientaAtpazisana == 0 ? KlientsPecIDKoda(c, kods, strv)
                                                           : KlientsPecFTPKoda(c, kods, strv);
            db::SaveScope vieniba(c);
            TO_paspavTable p(c, v.lietotajs);
            if (p.AtrastPasutijumu(klients, numurs.left(15), datums) > 0) {
                // delivered again: written before, so only confirmed
                s.Logs(QStringLiteral("Pasūtījums Nr ") + serija + QLatin1Char(' ') + numurs +
                       QStringLiteral(" jau ir ielasīts"));
                vieniba.rollback();
                apstiprinat = true;
            } else {
                // The code goes into the field that matches the way it was looked up above; both
                // tests of KlientaAtpazisana have to agree, or the search and the stored order
                // could point to different clients.
                if (i.KlientaAtpazisana == 0)
                    p.KL_IDKODS = kods;
                else
                    p.FTP_KLKODS = kods;
                p.NR_PAVADZ = numurs;
                p.PZ_SERIJA = serija;
                p.DATUMS = datums;
                p.DAT_PIEGADE = piegade;
                p.ISNODALA = i.Isnodala == 0 ? 1 : i.Isnodala;
                // TelemaExpOrders picks orders where this is 1, so an imported order is not sent
                // back to Telema.
                p.PIEGADPIRCEJS = 2;
                p.OperacijuPiezimes = QStringLiteral("No Telema");
                s.Logs(QStringLiteral("Pasūtījums Nr ") + serija + QLatin1Char(' ') + numurs +
                       QStringLiteral(" datums ") + datums.toString(QStringLiteral("dd.MM.yyyy")));
                p.O_PASPAVInsert();
                if (p.ISPASPAV <= 0)
                    throw DokumentaKluda(QStringLiteral("Pasūtījuma galva netika ierakstīta"));
                // Asked after the header is written, because ISKLIENT of the writer is needed. No
                // row or an empty value means the document's prices are not used.
                const bool dokCenas = tf(db::scalar<QString>(
                    c, QStringLiteral("SELECT FTP_DATI_IEP_C FROM N_KLIENT WHERE ISN = :K"),
                    {{"K", p.ISKLIENT}}, {}, &c.shared()));
                for (const QString& e : TelemaRindas(x)) {
                    const QString gtin = txt(e, "GTIN");
                    const double likme = sk(e, "VATRate");
                    const double daudzums = sk(e, "AmountOrdered");
                    // a line without its own discount keeps the one the line before left
                    if (const auto atl = TelemaSkaitlis(XMLVertiba(e, QStringLiteral("AddRate")),
                                                        QStringLiteral("AddRate")))
                        p.PIECENOJ = *atl;
                    if (gtin.isEmpty()) continue;
                    const std::optional<double> cena = TelemaSkaitlis(
                        XMLVertiba(e, QStringLiteral("ItemPrice")), QStringLiteral("ItemPrice"));
                    // The document's price counts only when it is given and the client is set to
                    // use it. Otherwise the price comes from the goods card found by GTIN, and
                    // goods that are not found get 0 but still enter the order.
                    if (cena && dokCenas) {
                        p.CENA = *cena;
                    } else {
                        TN_KlprecInfo info(c, v.lietotajs, v.firma, gtin, 1);
                        if (info.ISN > 0) {
                            // The client, department, date and discount are the input of Cena(),
                            // so they are set before it is called. The date is that of delivery,
                            // not of the order.
                            info.ISKLIENT = p.ISKLIENT;
                            info.KLIENTNODALAFLAG = 1;
                            info.ISNODALA = p.ISNODALA;
                            info.DATUMS = piegade.startOfDay();
                            info.NoklAtlaide = p.PIECENOJ;
                            // The card's price is brought back to one without tax, as NODOKLIS is
                            // a percentage. The discount is taken over from info only after
                            // Cena(), and it replaces the one the document gave.
                            p.CENA = info.Cena() / (1 + info.NODOKLIS / 100);
                            p.PIECENOJ = info.Atlaide;
                        } else {
                            p.CENA = 0;
                        }
                    }
                    p.ISPRECE = 0;
                    p.ARTIKULS = gtin;
                    p.GNOS = txt(e, "ItemDescription");
                    p.NODOKLIS = likme;
                    p.DAUDZUMS = daudzums;
                    p.APSTIPRIN_DAUDZ = daudzums;
                    p.O_PASPRCInsert();
                    if (p.RindasISN <= 0)
                        throw DokumentaKluda(QStringLiteral("Pasūtījuma rinda netika ierakstīta: ") + gtin);
                }
                p.Saglabat();
                vieniba.commit();
                apstiprinat = true;
            }
        } catch (const core::Cancelled&) {
            throw;
        } catch (const core::Error& e) {
            // One order's failure ends only that order: its unit is undone, it gets no feedback
            // and the next document follows. KludasTeksts keeps the last such failure.
            const QString t = QStringLiteral("Pasūtījums Nr ") + serija + QLatin1Char(' ') + numurs +
                              QStringLiteral(" netika ierakstīts: ") + e.message();
            s.KludasTeksts = t;
            s.Kluda(tags, t);
            s.Logs(t);
        }
        if (apstiprinat)
            s.Apstiprinat(
                d.id, tags,
                TranslateLine(QStringLiteral("TTelemaRest"), QStringLiteral("TelemaImportOrdersM2"),
                              QStringLiteral("Kļūda ievietojot apstiprinājuma pazīmi pasūtījumam no Telema. "
                                             "Paziņojums :\n")),
                QStringLiteral("Kļūda ievietojot apstiprinājuma pazīmi pasūtījumam no Telema"));
    }
}

namespace {

// Posts one document and marks it sent on acceptance; the failure line otherwise.
bool sutit(TTelemaSavienojums& s, TelemaVide& v, const QString& dokuments, const QString& faila, int veids,
           int isn, const QString& tulkotaKluda, const QString& kludasSakums, const QString& tags) {
    // Counted before the request, so a transport failure is among the sent ones as well.
    // Nepienemti grows only at the end, and thus never passes Sutiti.
    ++s.Sutiti;
    const net::HttpResponse a = s.Post(QStringLiteral("data"), TelemaSutisanasAploksne(dokuments, faila));
    if (!a.error.isEmpty()) {
        const QString t = tulkotaKluda + a.error;
        s.KludasTeksts = t;
        s.Kluda(tags, t);
        // The whole document is kept in the log on a transport failure; as Base64 it stays one
        // line of plain ASCII, whatever line breaks and letters the XML has.
        s.Logs(QString::fromLatin1(dokuments.toUtf8().toBase64()));
    }
    // Both the HTTP status and the answer's content must say yes. Only then is the document marked
    // sent; a refused one stays unmarked and is picked up again by the next run.
    if (a.ok() && TelemaPienemts(a.body)) {
        AtzimetNosutitu(*v.c, v.lietotajs, veids, isn);
        return true;
    }
    const QString t = statusaRinda(kludasSakums, a);
    s.KludasTeksts = t;
    s.Logs(t);
    ++s.Nepienemti;
    return false;
}

} // namespace

// Sends one order and returns an empty text on success, otherwise the reason. The checks that need
// no network come first, so a forbidden, refused or unbuildable order asks for no token and is not
// counted as sent.
QString TelemaExpOrdersProcess(TTelemaSavienojums& s, TelemaVide& v, int pasutijums) {
    db::Connection& c = *v.c;
    s.KludasTeksts.clear();
    // An order without a matching structural unit yields no row, and the empty default lets it go
    // on; only an explicit "T" stops it.
    const QString aizliegts =
        db::scalar<QString>(c,
                            QStringLiteral("SELECT S.NESUTIT_TELEMAA FROM O_PASPAV P JOIN N_KL_STRV S ON "
                                           "S.ISN = P.ISKLSTRV WHERE P.ISN = :P"),
                            {{"P", pasutijums}}, {}, &c.shared());
    if (tf(aizliegts)) {
        s.KludasTeksts = QStringLiteral("Uz šo struktūrvienību sūtīt ir aizliegts !!!");
        return s.KludasTeksts;
    }
    // the order sent is marked so: refused, it is not sent, or it would go again with the next run
    if (!atlauts(s, QStringLiteral("TTelemaRest::TelemaExpOrdersProcess"),
                 [&] { PrasitAtzimetNosutitu(v.lietotajs, DokPasutijums); }))
        return s.KludasTeksts;
    QString numurs, kluda;
    const QString dokuments = TelemaPasutijums(c, v.firma, pasutijums, v.sodiena, &numurs, &kluda);
    if (dokuments.isEmpty()) {
        s.KludasTeksts = kluda;
        s.Logs(kluda);
        return s.KludasTeksts;
    }
    // The order never reaches sutit, which does the counting otherwise, so both counters are
    // raised here. Without this the closing message of the run would not mention it.
    if (!s.GetAcessToken()) {
        s.KludasTeksts = QStringLiteral("Neizdevās inicializēt Telema!!");
        s.Kluda(QStringLiteral("TTelemaRest::TelemaExpOrdersProcess"), s.KludasTeksts);
        ++s.Sutiti;
        ++s.Nepienemti;
        return s.KludasTeksts;
    }
    if (sutit(s, v, dokuments, QStringLiteral("Order_") + numurs + QStringLiteral(".xml"), DokPasutijums,
              pasutijums,
              TranslateLine(QStringLiteral("TTelemaRest"), QStringLiteral("TelemaExpOrdersProcessM1"),
                            QStringLiteral("Kļūda iesūtot pasūtījumu Telema. Paziņojums :\n")),
              QStringLiteral("Kļūda iesūtot pasūtījumu Telema "),
              QStringLiteral("TTelemaRest::TelemaExpOrdersProcess")))
        s.KludasTeksts.clear();
    return s.KludasTeksts;
}

void TelemaExpOrders(TTelemaSavienojums& s, TelemaVide& v, ui::IProgress& gaita) {
    db::Connection& c = *v.c;
    // Asked once for the whole run, so a refusal is reported a single time and not again for each
    // order.
    if (!atlauts(s, QStringLiteral("TTelemaRest::TelemaExpOrders"),
                 [&] { PrasitAtzimetNosutitu(v.lietotajs, DokPasutijums); }))
        return;
    // The ISNs are collected first and the query is closed with its block, so that no cursor is
    // open on the table while the requests run and orders are being marked sent.
    std::vector<int> pasutijumi;
    {
        db::Query q(
            c,
            QStringLiteral("SELECT P.ISN FROM O_PASPAV P JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
                           "WHERE P.PIEGADPIRCEJS = 1 AND COALESCE(P.FTP_STATUSS, 0) = 0 AND "
                           "COALESCE(P.NELEGALIZ, '') IN ('', 'F') AND K.FTP_TIPS = 4 ORDER BY P.ISN"),
            &c.shared());
        for (q.open(); !q.eof(); q.next())
            pasutijumi.push_back(q.field(0).asInt());
    }
    gaita.setRange(int(pasutijumi.size()));
    for (int p : pasutijumi) {
        gaita.check();
        // The returned reason is not needed here: failures are already logged and, once a token or
        // a post was tried, counted. The loop goes on with the next order.
        TelemaExpOrdersProcess(s, v, p);
        gaita.step();
    }
}

// Sends the unsent waybills under one token for the whole run, whereas each order asks for its
// own. Rights come first, as a waybill that could not be marked sent would be posted again by the
// next run.
void TelemaExpInvoices(TTelemaSavienojums& s, TelemaVide& v, ui::IProgress& gaita) {
    db::Connection& c = *v.c;
    const QString tags = QStringLiteral(" TTelemaRest::TelemaExpOrdersProcess");
    if (!atlauts(s, tags, [&] { PrasitAtzimetNosutitu(v.lietotajs, DokPavadzime); })) return;
    std::vector<int> pavadzimes;
    {
        db::Query q(c,
                    QStringLiteral(
                        "SELECT W.ISN FROM O_PAVOUT W JOIN N_KLIENT K ON K.ISN = W.ISKLIENT "
                        "JOIN N_DEPART D ON D.ISN = W.ISNODALA WHERE K.FTP_TIPS = 4 AND "
                        "COALESCE(K.FTP_IZRAKSTNESUTIT, '') IN ('', 'F') AND COALESCE(W.FTP_STATUSS, 0) = 0 "
                        "AND COALESCE(W.NELEGALIZ, '') IN ('', 'F') ORDER BY W.ISN"),
                    &c.shared());
        for (q.open(); !q.eof(); q.next())
            pavadzimes.push_back(q.field(0).asInt());
    }
    // With nothing to send no token is asked for, so a quiet run cannot fail on the connection.
    if (pavadzimes.empty()) return;
    if (!s.GetAcessToken()) {
        s.KludasTeksts = QStringLiteral("Neizdevās inicializēt Telema!!");
        s.Kluda(tags, s.KludasTeksts);
        // Without a token none of them can go, so the whole list counts as sent and refused: with
        // 7 waybills both counters rise by 7.
        s.Sutiti += int(pavadzimes.size());
        s.Nepienemti += int(pavadzimes.size());
        return;
    }
    gaita.setRange(int(pavadzimes.size()));
    for (int p : pavadzimes) {
        gaita.check();
        QString numurs, kluda;
        // An empty text means the invoice could not be built, with the reason in kluda. It is
        // logged but not counted, since nothing was posted.
        const QString dokuments = TelemaRekins(c, v.firma, p, v.sodiena, &numurs, &kluda);
        if (dokuments.isEmpty()) {
            // the others of the run still go
            s.KludasTeksts = kluda;
            s.Logs(kluda);
        } else {
            sutit(
                s, v, dokuments, QStringLiteral("Invoice_") + numurs + QStringLiteral(".xml"), DokPavadzime,
                p,
                TranslateLine(QStringLiteral("TTelemaRest"), QStringLiteral("TelemaExpOrdersProcessM2"),
                              QStringLiteral("Kļūda iesūtot izraksīšanas pavadzīmi Telema. Paziņojums :\n")),
                QStringLiteral("Kļūda iesūtot izrakstīšanas pavadzīmi Telema "), tags);
        }
        gaita.step();
    }
}

// Runs the enabled processes in a fixed order, imports before exports, and returns an empty text
// or the closing message. That message covers exports only; import failures are told through the
// callbacks of TelemaVide. An exception that leaves a process ends the run without a message.
QString RunTelemaExchange(const TelemaIestatijumi& i, TelemaVide& v, const QString& logFails,
                          ui::IProgress& gaita) {
    // One object for all the processes, so the counters add up over orders and waybills: 1 of 4
    // orders and 1 of 3 waybills refused is told as 2 of 7.
    TTelemaSavienojums s(i, v);
    s.Logs(QStringLiteral("LOG fails:") + logFails);
    if (i.SanPZImports) TelemaImportInvoices(s, i, v, gaita);
    if (i.PasutImports) TelemaImportOrders(s, i, v, gaita);
    if (i.PasutExports) TelemaExpOrders(s, v, gaita);
    if (i.IzrPZExports) TelemaExpInvoices(s, v, gaita);
    // a document the operator did not take is told at the end, never a run that went over it
    if (s.Nepienemti == 0) return {};
    const QString t = TranslateLine(QStringLiteral("TTelemaRest"), QStringLiteral("DokumentiNepienemti"),
                                    QStringLiteral("Telema nepieņēma %1 no %2 nosūtītajiem dokumentiem"),
                                    {QString::number(s.Nepienemti), QString::number(s.Sutiti)});
    s.Logs(t);
    return t;
}
