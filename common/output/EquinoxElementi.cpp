/*
 * Turns goods and partner rows of the database into indented XML lines appended to the caller's
 * list. A record asked for by key is written even when its query finds no row: the small readers
 * at the top then give empty text, zero or false, so the fixed elements stay with empty or default
 * values and the optional ones drop out. The run over many goods reads them with one statement,
 * hands each record to a callback, and goes back to the single-item path for goods whose group is
 * missing.
 */
#include "common/output/EquinoxElementi.h"

#include "common/helpers/Teksti.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

namespace {

// A column's text as the element writes it: trimmed, escaped; a number in the program's number format.
QString Teksts(const db::Query& q, const char* lauks) {
    // The end-of-rows test comes before the field is touched, which lets a record be built from an
    // empty result.
    if (q.eof()) return {};
    return XMLAizsargat(q.field(QString::fromLatin1(lauks)).asString().trimmed());
}

// Null gives an empty text and a stored 0 gives "0", so JaIr leaves out the element for the first
// and writes it for the second.
QString Skaitlis(const db::Query& q, const char* lauks) {
    if (q.eof()) return {};
    const db::Field f = q.field(QString::fromLatin1(lauks));
    return f.isNull() ? QString() : core::shortestText(f.asDouble());
}

// Serves the "> 0" tests, where having no row counts as 0 and so fails them.
double Vertiba(const db::Query& q, const char* lauks) {
    return q.eof() ? 0 : q.field(QString::fromLatin1(lauks)).asDouble();
}

// Only "T" with surrounding blanks trimmed is true; having no row is false.
bool Ir(const db::Query& q, const char* lauks) {
    return !q.eof() && q.field(QString::fromLatin1(lauks)).asString().trimmed() == QLatin1String("T");
}

// Appends `<tags>vertiba</tags>` at `atkape` tabs when the value is not empty.
void JaIr(QStringList& r, const char* atkape, const char* tags, const QString& vertiba) {
    // The value is inserted as it is, so free text has to be escaped before it gets here, as
    // Teksts and Licence do.
    if (vertiba.isEmpty()) return;
    const QString t = QString::fromLatin1(tags);
    r << QString::fromLatin1(atkape) + u'<' + t + u'>' + vertiba + QStringLiteral("</") + t + u'>';
}

// The licence number after `vards` (the word itself included) up to the first comma.
QString Licence(const QString& teksts, const QString& vards) {
    // From "Alkohola 12, Tabakas 34" the word "Tabakas" gives "Tabakas 34" and "Alkohola" gives
    // "Alkohola 12". The search is case-sensitive and takes the first match; a text without the
    // word gives an empty result, and so no element.
    const int i = teksts.indexOf(vards);
    if (i < 0) return {};
    QString dala = teksts.mid(i);
    const int k = dala.indexOf(u',');
    if (k >= 0) dala.truncate(k);
    // Escaping comes last, on the cut part, so the caller passes the raw column; text from Teksts
    // would be escaped twice.
    return XMLAizsargat(dala.trimmed());
}

// The goods columns an article record reads, with the group's processing type, before the join
// of the group.
const QString kArtikuluIzvele = QStringLiteral(
    "SELECT P.ISN, P.TARA, P.GNOS, P.ISPRGRUPA, P.MERVIENIBA, P.NETTO, P.BRUTOSVARS, P.ARTIKULS, "
    "P.ARTIKULS2, P.ARTIKULS3, P.ARTIKULS4, P.ARTIKULS5, P.ARTIKULS6, P.ARTIKULS7, P.GARUMS, "
    "P.PLATUMS, P.AUGSTUMS, P.SKKASTE, P.SKKASTELIELA, P.SKPALETE, P.GABALPRECE, "
    "P.MUITASKODS_RUS, P.IR_DALAMA, P.PALETE_KARTAS, P.PALETE_H, P.MIN_PASUT, P.KOP_TILPUMS, "
    "P.DERDIENAS_MAX, P.ZOVADE_TIPS, G.EQUINOXPROCESSINGTYPE, G.ISN AS GRUPA FROM N_KLPREC P ");

// One article record from the current row of a statement of kArtikuluIzvele (none: every value empty).
void artikuls(QStringList& r, const db::Query& q) {
    // This flag decides the article type, adds the commodity element and suppresses the three
    // quantity fields further down.
    const bool tara = Ir(q, "TARA");
    r << QStringLiteral("\t\t<article>") << QStringLiteral("\t\t\t<article_id>") + Teksts(q, "ISN") +
                                                QStringLiteral("</article_id>");
    r << (tara ? QStringLiteral("\t\t\t<article_type>TARE</article_type>")
               : QStringLiteral("\t\t\t<article_type>SKU</article_type>"));
    r << QStringLiteral("\t\t\t<description>") + Teksts(q, "GNOS") + QStringLiteral("</description>");
    r << QStringLiteral("\t\t\t<article_group_id>") + Teksts(q, "ISPRGRUPA") + QStringLiteral("</article_group_id>");
    JaIr(r, "\t\t\t", "shelflife_period", Skaitlis(q, "DERDIENAS_MAX"));
    QString vieniba = Teksts(q, "MERVIENIBA");
    // The unit element is always written, so a blank unit falls back to "GB"; the FIXED case below
    // may still replace it.
    if (vieniba.isEmpty()) vieniba = QStringLiteral("GB");
    QString kontrole = QStringLiteral("WEIGH");
    // Goods without this flag stay at WEIGH. With it, FIXED and SCAN_PACK pass through and any
    // other type becomes LOT. For example, unit "KG" with type "FIXED" gives FIXED and "GAB",
    // while "KG" with an empty type gives LOT and keeps "KG". The field can be read directly here
    // because Ir is false when there is no row.
    if (Ir(q, "GABALPRECE")) {
        const QString tips = q.field(u"ZOVADE_TIPS").asString().trimmed();
        kontrole = tips == QLatin1String("FIXED") || tips == QLatin1String("SCAN_PACK") ? tips : QStringLiteral("LOT");
        if (tips == QLatin1String("FIXED")) vieniba = QStringLiteral("GAB");
    }
    r << QStringLiteral("\t\t\t<weight_ctrl>%1</weight_ctrl>").arg(kontrole)
      << QStringLiteral("\t\t\t<base_unit_of_measure>%1</base_unit_of_measure>").arg(vieniba);
    // Any non-zero group type means PICKING; zero or no row means XDOCK.
    r << (!q.eof() && q.field(u"EQUINOXPROCESSINGTYPE").asInt64() != 0
              ? QStringLiteral("\t\t\t<processing_type>PICKING</processing_type>")
              : QStringLiteral("\t\t\t<processing_type>XDOCK</processing_type>"));
    // These five measures are left out only when null, so a stored 0 is sent; the height and
    // volume after them must be above zero and are written to three decimals.
    JaIr(r, "\t\t\t", "net_weight", Skaitlis(q, "NETTO"));
    JaIr(r, "\t\t\t", "gross_weight", Skaitlis(q, "BRUTOSVARS"));
    JaIr(r, "\t\t\t", "length", Skaitlis(q, "GARUMS"));
    JaIr(r, "\t\t\t", "width", Skaitlis(q, "PLATUMS"));
    JaIr(r, "\t\t\t", "height", Skaitlis(q, "AUGSTUMS"));
    if (Vertiba(q, "PALETE_H") > 0) JaIr(r, "\t\t\t", "loc_height", core::formatFloat(u"0.000", Vertiba(q, "PALETE_H")));
    if (Vertiba(q, "KOP_TILPUMS") > 0)
        JaIr(r, "\t\t\t", "volume", core::formatFloat(u"0.000", Vertiba(q, "KOP_TILPUMS")));
    if (tara) r << QStringLiteral("\t\t\t<commodity>TARE</commodity>");
    r << (Ir(q, "IR_DALAMA") ? QStringLiteral("\t\t\t<breakable>1</breakable>")
                             : QStringLiteral("\t\t\t<breakable>0</breakable>"));
    // The quantity fields are for goods other than packaging, and a zero or negative quantity is
    // left out.
    if (!tara)
        for (const auto& [lauks, tags] : {std::pair{"SKKASTE", "ud_field_1"}, std::pair{"SKKASTELIELA", "ud_field_2"},
                                          std::pair{"SKPALETE", "ud_field_3"}})
            if (Vertiba(q, lauks) > 0) JaIr(r, "\t\t\t", tags, Skaitlis(q, lauks));
    JaIr(r, "\t\t\t", "ud_field_5", Skaitlis(q, "MIN_PASUT"));
    JaIr(r, "\t\t\t", "ud_field_6", Teksts(q, "MUITASKODS_RUS"));
    // Unlike the other numbers, this one is written as a whole number.
    if (Vertiba(q, "PALETE_KARTAS") > 0)
        JaIr(r, "\t\t\t", "ud_field_7", QString::number(q.field(u"PALETE_KARTAS").asInt64()));
    r << QStringLiteral("\t\t\t<article_barcodes>");
    // a code is written as stored, but escaped: a code is free text and may hold "&"
    const QString galvenais = q.eof() ? QString() : q.field(u"ARTIKULS").asString();
    for (const char* lauks : {"ARTIKULS", "ARTIKULS2", "ARTIKULS3", "ARTIKULS4", "ARTIKULS5", "ARTIKULS6", "ARTIKULS7"}) {
        const QString kods = q.eof() ? QString() : q.field(QString::fromLatin1(lauks)).asString();
        // Blank codes are skipped, but the enclosing article_barcodes element is written even if
        // none remain. When ARTIKULS itself is blank, no code is marked as main.
        if (kods.trimmed().isEmpty()) continue;
        r << QStringLiteral("\t\t\t\t<barcode_data>") << QStringLiteral("\t\t\t\t\t<barcode>") + XMLAizsargat(kods) +
                                                              QStringLiteral("</barcode>")
          << QStringLiteral("\t\t\t\t\t<is_main>%1</is_main>").arg(kods == galvenais ? 1 : 0)
          << QStringLiteral("\t\t\t\t</barcode_data>");
    }
    r << QStringLiteral("\t\t\t</article_barcodes>") << QStringLiteral("\t\t</article>");
}

} // namespace

// Kind 1 reads a department from N_DEPART; any other value reads a client from N_KLIENT. Both
// statements give the name, address and licence under the same column names, so the shared code
// below serves either. Columns found in only one of them must stay behind the `nodala` tests.
void PartneriXML(db::Connection& c, QStringList& r, int veids, int atslega) {
    const bool nodala = veids == 1;
    // A department whose FLAG_3D is set to something other than 'F' is not found and comes out as
    // a record without values. The left join keeps a client that has no licence.
    db::Query q(c, nodala ? QStringLiteral("SELECT ISN, GNOS, TIRDZNADR AS ADRESE, BAZE_FLAG, LICENCE, "
                                           "E_SHOP_KODS FROM N_DEPART WHERE ISN = :ISN AND "
                                           "(FLAG_3D IS NULL OR FLAG_3D = '' OR FLAG_3D = 'F')")
                          : QStringLiteral("SELECT K.ISN, K.PIRCEJS, K.GNOS, K.REGNR, K.PVNKODS, K.VALSTS_KODS, "
                                           "K.PILSETA, K.PASTINDEKS, K.ADRESE, L.GNOS AS LICENCE FROM N_KLIENT K "
                                           "LEFT JOIN N_LICENC L ON L.ISN = K.ISLICENC WHERE K.ISN = :ISN"));
    q.setParam(u"ISN", atslega);
    q.open();
    r << QStringLiteral("\t\t<partner>");
    // The two tables have separate keys, so the prefix tells them apart: key 12 is "ERP_12" for a
    // department and "12" for a client.
    r << QStringLiteral("\t\t\t<partner_code>%1%2</partner_code>")
             .arg(nodala ? QStringLiteral("ERP_") : QString(), Teksts(q, "ISN"));
    if (nodala)
        r << (Ir(q, "BAZE_FLAG") ? QStringLiteral("\t\t\t<type>ERP</type>") : QStringLiteral("\t\t\t<type>STORE</type>"));
    else
        r << (Ir(q, "PIRCEJS") ? QStringLiteral("\t\t\t<type>CUSTOMER</type>")
                               : QStringLiteral("\t\t\t<type>SUPPLIER</type>"));
    r << QStringLiteral("\t\t\t<name>") + Teksts(q, "GNOS") + QStringLiteral("</name>");
    if (!nodala) {
        JaIr(r, "\t\t\t", "registration_code", Teksts(q, "REGNR"));
        JaIr(r, "\t\t\t", "vat_code", Teksts(q, "PVNKODS"));
    }
    // Read raw rather than through Teksts, since Licence escapes what it cuts out.
    const QString licence = q.eof() ? QString() : q.field(u"LICENCE").asString();
    JaIr(r, "\t\t\t", "alc_lic_no", Licence(licence, QStringLiteral("Alkohola")));
    JaIr(r, "\t\t\t", "tab_lic_no", Licence(licence, QStringLiteral("Tabakas")));
    r << QStringLiteral("\t\t\t<addresses>") << QStringLiteral("\t\t\t\t<address_data>")
      << QStringLiteral("\t\t\t\t\t<address_type_id>POSTAL</address_type_id>");
    // Departments have no country column here and always get "LVA", as does a client with a blank
    // code.
    const QString valsts = nodala ? QString() : Teksts(q, "VALSTS_KODS");
    r << QStringLiteral("\t\t\t\t\t<country_code>%1</country_code>")
             .arg(valsts.isEmpty() ? QStringLiteral("LVA") : valsts);
    if (!nodala) {
        JaIr(r, "\t\t\t\t\t", "city", Teksts(q, "PILSETA"));
        JaIr(r, "\t\t\t\t\t", "post_code", Teksts(q, "PASTINDEKS"));
    }
    JaIr(r, "\t\t\t\t\t", "street", Teksts(q, "ADRESE"));
    if (nodala) JaIr(r, "\t\t\t\t\t", "ud_field_0", Teksts(q, "E_SHOP_KODS"));
    r << QStringLiteral("\t\t\t\t</address_data>") << QStringLiteral("\t\t\t</addresses>")
      << QStringLiteral("\t\t</partner>");
}

void ArtikuliXML(db::Connection& c, QStringList& r, int prece) {
    // The inner join makes an item without an existing group give no row, so its record has an
    // empty article_id and default values. The select text ends with a blank, which lets the join
    // follow directly.
    db::Query q(c, kArtikuluIzvele + QStringLiteral("JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE P.ISN = :ISN"));
    q.setParam(u"ISN", prece);
    q.open();
    artikuls(r, q);
}

// The callback gets the item's key and its lines. The list is cleared and reused for the next
// item, so a callback that needs the lines later must copy them.
void ArtikuliXMLVisi(db::Connection& c, bool tara, const std::optional<QDate>& mainitasNo,
                     const std::function<void(int, const QStringList&)>& ieraksts) {
    // The left join keeps items without a group, so the loop can recognise them by a null GRUPA. A
    // null TARA counts as 'F', and items with an empty main code are left out.
    QString sql = kArtikuluIzvele + QStringLiteral("LEFT JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA") +
                  (tara ? QStringLiteral(" WHERE P.TARA = 'T'") : QStringLiteral(" WHERE COALESCE(P.TARA, 'F') = 'F'")) +
                  QStringLiteral(" AND COALESCE(P.ARTIKULS, '') <> ''");
    // The date condition must come before ORDER BY, and its parameter is set below only when the
    // condition is in the text.
    if (mainitasNo) sql += QStringLiteral(" AND P.EDITDAT >= :D");
    sql += QStringLiteral(" ORDER BY P.ISN");
    // This statement is still being read when ArtikuliXML opens another on the same connection.
    db::Query q(c, sql);
    if (mainitasNo) q.setParam(u"D", *mainitasNo);
    QStringList r;
    for (q.open(); !q.eof(); q.next()) {
        r.clear();
        // an item whose group is missing reads as missing, as it does alone
        if (q.field(u"GRUPA").isNull())
            ArtikuliXML(c, r, q.field(0).asInt());
        else
            artikuls(r, q);
        // Column 0 is the item's key because P.ISN comes first in kArtikuluIzvele; keep it first
        // when adding columns.
        ieraksts(q.field(0).asInt(), r);
    }
}
