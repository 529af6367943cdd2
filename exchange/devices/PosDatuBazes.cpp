/*
 * Sends priced goods rows and buyers to point-of-sale systems, two through database tables or
 * procedures and one through calls on UvsAvots. In the two database goods exports a row's
 * department or tax number is settled by the first rule that fits, and each row is written in its
 * own save scope inside one for the whole run, so a refused row is reported through the callback
 * and the rest go on. The loyalty clients are kept all or none. The returned numbers count only
 * what was accepted.
 */
#include "common/data/Valodas.h"
#include "documents/izrakstisana/kase/KasesUvs.h"
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/PosEksporti.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

#include <cmath>

namespace {

// nullopt keeps "not a whole number" apart from a real 0, which the callers below treat
// differently.
std::optional<int> pdVesels(const QString& t) {
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// A department number of the settings tab; an empty edit is 0.
int pdNumurs(const QString& t) {
    // Text that is no whole number counts as 0 as well.
    return pdVesels(t).value_or(0);
}

// A rate missing from the settings gives 0, the same as an empty department.
int pdPvn(const PosNodalas& n, int likme) {
    const auto i = n.pvn.find(likme);
    return i == n.pvn.end() ? 0 : pdNumurs(i->second);
}

QString pdTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("TExpKaseSvari"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

QString pdZinojums() {
    return TranslateLine(QStringLiteral("TPasutijumi"), QStringLiteral("ImportsNoCSV_M3"),
                         QStringLiteral("Paziņojums:"));
}

// core::Error hands over its own text; other exceptions offer only what(), which is read in the
// local 8-bit encoding.
QString pdKluda(const std::exception& e) {
    if (const auto* k = dynamic_cast<const core::Error*>(&e)) return k->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

// The order of the tests is the rule, and the first hit wins. Goods at 12 % take that rate's
// department whatever their group code; goods at 21 % with group code "7" take 7, and only with an
// empty code the department of 21. nullopt comes solely from a group code that is no whole number.
std::optional<int> RikarNodala(const PrecuSaraksts& s, const PrecuRinda& r, const PosNodalas& n) {
    const int prepaid = int(s.skaitlis(r, QStringLiteral("PREPAIDCODE")));
    if (prepaid > 0) return prepaid;
    if (s.teksts(r, QStringLiteral("VIRTUVPRINT")) == QLatin1String("T")) return pdNumurs(n.virtuve);
    if (s.skaitlis(r, QStringLiteral("ALKOHOLS")) > 0) return pdNumurs(n.alkohols);
    const double likme = s.skaitlis(r, QStringLiteral("NODOKLIS"));
    const int vesela = PosLikme(likme);
    if (vesela == 0 || vesela == 5 || vesela == 10 || vesela == 12) return pdPvn(n, vesela);
    const QString grupa = s.teksts(r, QStringLiteral("GRUP_KODS"));
    if (!grupa.isEmpty()) return pdVesels(grupa);
    if (likme == 18) return pdPvn(n, 18);
    if (likme == 21) return pdPvn(n, 21);
    // Every rate not named above ends in the department of 22.
    return pdPvn(n, 22);
}

int FailoRikarPos(db::Connection& pos, const PosPass& p, const PosNodalas& n, const PosZina& rindasKluda) {
    // The pass must carry a list, as p.s is dereferenced at once.
    const PrecuSaraksts& s = *p.s;
    db::SaveScope save(pos);
    db::Query q(pos, QStringLiteral("EXECUTE PROCEDURE TOLVERN_ZOVADE(:ARTIKULS, :GNOS, :MERVIENIBA, :EXPSVARI, "
                                    ":PARDCENA, :NODOKLIS, 0, :NODALA)"));
    int skaits = 0;
    for (const PrecuRinda& r : s.rindas) {
        const QString artikuls = RindasArtikuls(s, r, p.artikulaNr);
        // A row without an article for this number is passed over: it is neither reported nor
        // counted.
        if (artikuls.isEmpty()) continue;
        try {
            // a refused row is undone alone; the rows before and after it stay
            db::SaveScope rinda(pos);
            // Throwing here sends an unusable group code through the same catch as a database
            // refusal, so it costs this row alone.
            const std::optional<int> nodala = RikarNodala(s, r, n);
            if (!nodala)
                throw core::Error(TranslateLine(QStringLiteral("TExpKaseSvari"), QStringLiteral("RikarGrupaM1"),
                                                QStringLiteral("Preču grupas kods \"%1\" nav vesels skaitlis"),
                                                {s.teksts(r, QStringLiteral("GRUP_KODS"))}));
            const QString vieniba = s.teksts(r, QStringLiteral("MERVIENIBA"));
            const QString sv = s.teksts(r, QStringLiteral("EXPSVARI"));
            q.setParam(u"ARTIKULS", artikuls);
            q.setParam(u"GNOS", s.teksts(r, QStringLiteral("GNOS")));
            q.setParam(u"MERVIENIBA", vieniba.isEmpty() ? QStringLiteral("gab") : vieniba);
            // An empty EXPSVARI counts as "F" and gives -1; any other value gives 1.
            q.setParam(u"EXPSVARI", sv.isEmpty() || sv == QLatin1String("F") ? -1 : 1);
            // A row whose price text was no number is sent with price 0.
            q.setParam(u"PARDCENA", core::roundHalfEven(r.PardCena.value_or(0), 2));
            q.setParam(u"NODOKLIS", s.skaitlis(r, QStringLiteral("NODOKLIS")));
            q.setParam(u"NODALA", *nodala);
            q.exec();
            rinda.commit();
            // Counted only after the commit, so a refused row never enters the total.
            ++skaits;
        } catch (const std::exception& e) {
            rindasKluda(pdTeksts("ExpRikarPosM2", "Neizdodas ievietot ierakstu Rikar tabulā !!!\n") + pdKluda(e));
        }
    }
    save.commit();
    return skaits;
}

// Deposit packaging comes before the prepaid code and all the rest. An empty or non-numeric
// deposit number gives nullopt, which the caller reports as an error of that row.
std::optional<int> AlPosNodoklis(const PrecuSaraksts& s, const PrecuRinda& r, const PosNodalas& n) {
    if (s.teksts(r, QStringLiteral("DEPOZITATARA")) == QLatin1String("T")) return pdVesels(n.depozits);
    const int prepaid = int(s.skaitlis(r, QStringLiteral("PREPAIDCODE")));
    if (prepaid > 0) return prepaid;
    if (s.teksts(r, QStringLiteral("VIRTUVPRINT")) == QLatin1String("T")) return pdNumurs(n.virtuve);
    if (s.skaitlis(r, QStringLiteral("ALKOHOLS")) > 0) return pdNumurs(n.alkohols);
    const int likme = PosLikme(s.skaitlis(r, QStringLiteral("NODOKLIS")));
    for (int l : {0, 5, 10, 12, 18, 22})
        if (likme == l) return pdPvn(n, l);
    // 21 and any rate outside the list end here, whereas RikarNodala sends unknown rates to 22.
    return pdPvn(n, 21);
}

// Goods are written on `plu`, while `boot` is only read for the group's settings, so the save
// scopes cover `plu` alone. MATCHING (CODE) makes a repeated export update the existing goods
// instead of adding them again.
int RakstitAlPosPreces(db::Connection& plu, db::Connection& boot, const PosPass& p, const PosNodalas& n,
                       const std::function<QString(int)>& depozitaArtikuls, const QDate& diena,
                       const PosZina& rindasKluda) {
    const PrecuSaraksts& s = *p.s;
    db::SaveScope save(plu);
    db::Query q(plu, QStringLiteral("UPDATE OR INSERT INTO PLU (CODE, NAME, PRICE1, PRICE2, PRICE3, PRICE4, "
                                    "PRICE5, TIPE, TAXID, GROUPID, MODIFDT, DEPID, STATUS, MARKER1, TARE, "
                                    "PLUPACK) VALUES (:CODE, :NAME, :PRICE1, :PRICE2, :PRICE3, :PRICE4, :PRICE5, "
                                    "0, :TAXID, :GROUPID, :MODIFDT, :DEPID, :STATUS, :NEDOTATL, :TARE, :PLUPACK) "
                                    "MATCHING (CODE)"));
    db::Query grupas(boot, QStringLiteral("SELECT GROUPS.GR_ID, GROUPS.GR_OPT1, GROUPS.GR_DEPTID FROM GROUPS "
                                          "WHERE GR_ID = :GR_ID"));
    int skaits = 0;
    for (const PrecuRinda& r : s.rindas) {
        const QString artikuls = RindasArtikuls(s, r, p.artikulaNr);
        if (artikuls.isEmpty()) continue;
        try {
            db::SaveScope rinda(plu);
            const std::optional<int> nodoklis = AlPosNodoklis(s, r, n);
            if (!nodoklis)
                throw core::Error(TranslateLine(QStringLiteral("TExpKaseSvari"), QStringLiteral("AlPosDepozitsM1"),
                                                QStringLiteral("Depozīta taras kods \"%1\" nav vesels skaitlis"),
                                                {n.depozits}));
            // A group code that is no whole number, and the code 0, both become group 1: "12"
            // gives 12, "A1" gives 1.
            const int g = pdVesels(s.teksts(r, QStringLiteral("GRUP_KODS"))).value_or(0);
            const int grupa = g == 0 ? 1 : g;
            // These values hold when the group is not in GROUPS. A group that is found but has no
            // department gives 0, not 1.
            int statuss = 0, nodala = 1;
            grupas.close();
            grupas.setParam(u"GR_ID", grupa);
            grupas.open();
            if (!grupas.eof() && grupas.field(0).asInt() > 0) {
                statuss = grupas.field(1).isNull() ? 0 : grupas.field(1).asInt();
                nodala = grupas.field(2).isNull() ? 0 : grupas.field(2).asInt();
            }
            grupas.close();
            int tara = 0;
            QString pakojums;
            const int depozits = int(s.skaitlis(r, QStringLiteral("ISDEPOZITATARA")));
            // Keys of 1 or less mean no deposit packaging and leave the quantity 0 and the code
            // empty.
            if (depozits > 1) {
                const double d = s.skaitlis(r, QStringLiteral("DEPOZITATARADAUDZUMS"));
                // The quantity is cut to a whole number and is at least 1: 2.9 gives 2, and 0.5 or
                // a missing value gives 1.
                tara = d >= 1 ? int(std::trunc(d)) : 1;
                // Cut to 15 characters just as CODE is, so that it can match the packaging's own
                // row in PLU.
                pakojums = depozitaArtikuls(depozits).left(15);
            }
            q.setParam(u"CODE", artikuls.left(15));
            q.setParam(u"NAME", s.teksts(r, QStringLiteral("GNOS")).left(200));
            q.setParam(u"PRICE1", core::roundHalfEven(r.PardCena.value_or(0), 2));
            for (int i = 0; i < 4; ++i)
                q.setParam(QStringLiteral("PRICE%1").arg(i + 2),
                           core::roundHalfEven(r.PardCenas[size_t(i)].value_or(0), 2));
            q.setParam(u"TAXID", *nodoklis);
            q.setParam(u"GROUPID", grupa);
            q.setParam(u"MODIFDT", QDateTime(diena, QTime(0, 0)));
            q.setParam(u"DEPID", nodala);
            q.setParam(u"STATUS", statuss);
            // Written to MARKER1. An empty NedotAtlaidi, as the price-list mode leaves it, gives
            // 0.
            q.setParam(u"NEDOTATL", r.NedotAtlaidi == QLatin1String("T") ? 1 : 0);
            q.setParam(u"TARE", tara);
            q.setParam(u"PLUPACK", pakojums);
            q.exec();
            rinda.commit();
            ++skaits;
        } catch (const std::exception& e) {
            // The error may have come while the group query was open; it is closed so that the
            // next row can use it again.
            grupas.close();
            rindasKluda(pdTeksts("ExpAlPosM3", "Neizdodas ievietot ierakstu Al POS PLU tabulā !!! \nPrece :") +
                        u' ' + artikuls + u' ' + s.teksts(r, QStringLiteral("GNOS")) + u'\n' + pdZinojums() +
                        pdKluda(e));
        }
    }
    save.commit();
    return skaits;
}

// The registration number is the key: of two buyers sharing one, the later ISN overwrites the
// earlier, as the clients are read in ISN order. Fields are read by position, so the column order
// of the SELECT must stay in step with the indexes below.
int RakstitAlPosKlientus(db::Connection& c, db::Connection& lojalitate) {
    db::Query k(c, QStringLiteral("SELECT ISN, IDKODS, GNOS, ATLAIDE, REGNR, ADRESE, TELEFONS, "
                                  "E_MAIL_GRAMATVEDIBA FROM N_KLIENT WHERE PIRCEJS = 'T' AND REGNR IS NOT NULL "
                                  "ORDER BY ISN"));
    db::SaveScope save(lojalitate);
    db::Query q(lojalitate,
                QStringLiteral("UPDATE OR INSERT INTO CLIENTS (CL_PERSCODE, CL_CARDCODE, CL_NAME, CL_ADRESS, "
                               "CL_PHONE, CL_EMAIL, CL_DISCRATE, CL_CARDTYPE, CL_DISCTYPE, CL_PRICELEVEL) VALUES "
                               "(:CL_PERSCODE, :CL_CARDCODE, :CL_NAME, :CL_ADRESS, :CL_PHONE, :CL_EMAIL, "
                               ":CL_DISCRATE, 0, 0, 1) MATCHING (CL_PERSCODE)"));
    int skaits = 0;
    for (k.open(); !k.eof(); k.next()) {
        // Read before the try so that the error text can name the client.
        const QString nosaukums = k.field(2).asString();
        try {
            q.setParam(u"CL_PERSCODE", k.field(4).asString());
            q.setParam(u"CL_CARDCODE", k.field(1).asString().left(20));
            q.setParam(u"CL_NAME", nosaukums.left(60));
            q.setParam(u"CL_ADRESS", k.field(5).asString().left(60));
            q.setParam(u"CL_PHONE", k.field(6).asString());
            q.setParam(u"CL_EMAIL", k.field(7).asString());
            q.setParam(u"CL_DISCRATE", k.field(3).isNull() ? 0.0 : k.field(3).asDouble());
            q.exec();
            ++skaits;
        } catch (const std::exception& e) {
            // the phase ends with the first refused client and none of it is kept
            save.rollback();
            throw core::Error(pdTeksts("ExpAlPosM5", "Kļūda iesūtot Al POS Loyalty tabulā klientu :") + nosaukums +
                              u'\n' + pdZinojums() + pdKluda(e));
        }
    }
    save.commit();
    return skaits;
}

// Clients go first, then goods. A client refused with core::Error is reported and skipped, but an
// error on a goods row leaves the function, and the rows sent before it are not taken back here.
// Only goods are counted.
int SutitUvsPos(db::Connection& c, UvsAvots& uvs, const PosPass& p, const PosNodokluKodi& kodi,
                const PosZina& klientaKluda) {
    const QString klientsSql = QStringLiteral("{CALL Import_Customer(?, ?, ?, ?, ?, ?)}");
    db::Query k(c, QStringLiteral("SELECT ISN, IDKODS, GNOS, ADRESE, PVNKODS FROM N_KLIENT WHERE PIRCEJS = 'T' "
                                  "ORDER BY ISN"));
    for (k.open(); !k.eof(); k.next()) {
        try {
            // The values are bound by position and must keep the order and number of the six
            // question marks.
            uvs.vaicat(klientsSql, {0, k.field(0).asString(), k.field(1).asString(), k.field(2).asString(),
                                    k.field(3).asString(), k.field(4).asString()});
        } catch (const core::Error& e) {
            klientaKluda(QStringLiteral("Neieimportējās klients ") + k.field(2).asString() +
                         QStringLiteral("\nKļūda:") + e.message() + QStringLiteral("\nRinda=") + klientsSql);
        }
    }
    k.close();
    const PrecuSaraksts& s = *p.s;
    const QString precesSql = QStringLiteral("{CALL Import_Item(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)}");
    int skaits = 0;
    for (const PrecuRinda& r : s.rindas) {
        // every row is sent, also one without an article for the article number
        uvs.vaicat(precesSql, {0, s.teksts(r, QStringLiteral("ISPRECE")), RindasArtikuls(s, r, p.artikulaNr),
                               s.teksts(r, QStringLiteral("GNOS")), core::roundHalfEven(r.PardCena.value_or(0), 2),
                               PosNodoklaKods(kodi, s.skaitlis(r, QStringLiteral("NODOKLIS"))), 0,
                               r.NedotAtlaidi == QLatin1String("T") ? 0 : 1, 1,
                               s.teksts(r, QStringLiteral("MERVIENIBA")), 1, 1, 1});
        ++skaits;
    }
    return skaits;
}
