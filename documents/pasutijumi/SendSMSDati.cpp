/*
 * Sends a client an SMS about an order and records the stage and time on that order. SutitSMS
 * reads the order and the service settings, checks that all it needs is there, makes the HTTP
 * request and updates O_PASPAV only after a good answer. The small functions work out the next
 * stage, the message text and the phone number without touching the database. Errors come back as
 * text to show, and an empty text means sent.
 */
#include "documents/pasutijumi/SendSMSDati.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/net/HttpClient.h"

SMSPasutijums LasitSMSPasutijumu(db::Connection& c, int pasutijums) {
    // The LEFT JOIN keeps an order whose client is not found: it is still read, just without phone
    // numbers.
    db::Query q(c, QStringLiteral("SELECT P.NR_PAVADZ, K.MOBTELEFONS, K.TELEFONS, P.SMS_STATUS, P.SMS_SENT "
                                  "FROM O_PASPAV P LEFT JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
                                  "WHERE P.ISN = :ISN"));
    q.setParam(u"ISN", pasutijums);
    q.open();
    SMSPasutijums p;
    // `ir` is set only once a row is found, which tells a missing order from one with empty
    // fields.
    if (q.eof()) return p;
    p.ir = true;
    p.numurs = q.field(0).asString();
    p.mobilais = q.field(1).asString();
    p.telefons = q.field(2).asString();
    p.statuss = q.field(3).asInt();
    const QDateTime laiks = q.field(4).asDateTime();
    // A date that stands for empty is dropped here, so callers need not repeat the test.
    if (SMSIrNosutits(laiks)) p.nosutits = laiks;
    return p;
}

SMSIestatijumi LasitSMSIestatijumus(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT FIRST 1 SMSAPIKEY, SMSPHONEFROM, SMS_ADRESE, SMS_SABLONS1, "
                                  "SMS_SABLONS2, SMS_SABLONS3, SMS_SABLONS4, SMS_SABLONS5 FROM N_ISI2"));
    q.open();
    SMSIestatijumi s;
    if (q.eof()) return s;
    // The key is stored in hidden form and has to be revealed before use; it is trimmed both
    // before and after that.
    s.atslega = AtklatSlepenu(q.field(0).asString().trimmed()).trimmed();
    s.sutitajs = q.field(1).asString().trimmed();
    s.adrese = q.field(2).asString().trimmed();
    // Columns 3 to 7 are SMS_SABLONS1 to SMS_SABLONS5, so the SELECT must keep them together and
    // in this order.
    for (int i = 0; i < 5; ++i)
        s.sabloni[size_t(i)] = q.field(3 + i).asString();
    return s;
}

// The last stage repeats itself: 0 gives 1, 4 gives 5 and 5 stays 5. A value outside 0 to 5, such
// as -1 or 6, gives 0.
int SMSNakamaisPosms(int statuss) {
    if (statuss < 0 || statuss > 5) return 0;
    return std::min(statuss + 1, 5);
}

QString SMSTeksts(const QString& sablons, const QString& numurs) {
    // replace changes the string in place, hence the copy. Each <NUMURS> is replaced, but <numurs>
    // in small letters stays as text.
    QString t = sablons;
    return t.replace(QStringLiteral("<NUMURS>"), numurs, Qt::CaseSensitive);
}

QString SMSTelefons(const QString& mobilais, const QString& telefons) {
    QString n = mobilais.isEmpty() ? telefons : mobilais;
    if (n.startsWith(QLatin1Char('+'))) n.remove(0, 1);
    n.remove(QLatin1Char(' '));
    // Eight characters after cleaning are taken as a number without a country code and get 371 in
    // front. A number typed with +371 already has eleven and is left alone.
    if (n.size() == 8) n.prepend(QStringLiteral("371"));
    return n;
}

// The limit is ten days: 9.1.1900 is day 10 and counts as not sent, 10.1.1900 is day 11 and counts
// as sent.
bool SMSIrNosutits(const QDateTime& laiks) {
    // day numbers count from 30.12.1899; an empty date reads as one of the first days
    return laiks.isValid() && QDate(1899, 12, 30).daysTo(laiks.date()) > 10;
}

// `teksts` is sent exactly as given, so the caller must have put the order number in through
// SMSTeksts beforehand.
QString SutitSMS(db::Connection& c, const net::HttpClient& http, int pasutijums, int posms,
                 const QString& teksts) {
    const SMSPasutijums p = LasitSMSPasutijumu(c, pasutijums);
    const QString telefons = SMSTelefons(p.mobilais, p.telefons);
    if (telefons.isEmpty())
        return TranslateLine(
            QStringLiteral("SendSMS"), QStringLiteral("btSendClick4"),
            QStringLiteral("Klientam nav ieevadīts mobilā telefona numurs, kur nosūtīt SMS !!!"));
    const SMSIestatijumi s = LasitSMSIestatijumus(c);
    if (teksts.isEmpty())
        return TranslateLine(QStringLiteral("SendSMS"), QStringLiteral("btSendClick1"),
                             QStringLiteral("Nav ievadīts sūtīšanas teksts !!!"));
    if (s.atslega.isEmpty())
        return TranslateLine(
            QStringLiteral("SendSMS"), QStringLiteral("btSendClick2"),
            QStringLiteral("Nav ievadīts SMS API atslēga (iestata sistēmas iestatīšanā) !!!"));
    if (s.sutitajs.isEmpty())
        return TranslateLine(
            QStringLiteral("SendSMS"), QStringLiteral("btSendClick3"),
            QStringLiteral("Nav ievadīts telefona Nr, no kura izsūta (iestata sistēmas iestatīšanā) !!!"));
    // the key travels in the query: only to a service reached over a verified TLS connection
    if (!s.adrese.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QStringLiteral("SMS servisa adrese nav iestatīta (https://…) sistēmas iestatīšanā !!!");
    QString adrese = s.adrese;
    // The path added below begins with a slash, so those at the end of the setting are removed to
    // avoid a double one.
    while (adrese.endsWith(QLatin1Char('/')))
        adrese.chop(1);
    const net::HttpResponse r =
        http.get(adrese + QStringLiteral("/sms/send"), {{QStringLiteral("api_key"), s.atslega},
                                                        {QStringLiteral("phone"), telefons},
                                                        {QStringLiteral("from"), s.sutitajs},
                                                        {QStringLiteral("message"), teksts}});
    // A failed request returns before the update, so the order keeps its former stage and time and
    // the message can be sent again.
    if (!r.ok()) {
        // a transport text may repeat what it was sent: the key never leaves in a message
        const QString iemesls = core::hideSecrets(r.reason(), {s.atslega});
        return QStringLiteral("SMS netika nosūtīts: ") + iemesls;
    }
    // Stage and time are written in one update, so they cannot disagree about the last message.
    db::SaveScope save(c);
    db::Query u(c, QStringLiteral("UPDATE O_PASPAV SET SMS_STATUS = :S, SMS_SENT = :T WHERE ISN = :ISN"));
    u.setParams({{"S", posms}, {"T", core::now()}, {"ISN", pasutijums}});
    u.exec();
    save.commit();
    return {};
}
