/*
 * Checks what the export keeps between runs: the exported marks in the document tables and the
 * user's settings. The marks test exports a set of documents so that marks exist, clears them kind
 * by kind, and then reads the log rows written for the cleared tables. The settings test installs
 * its own password protection, writes and reads all settings, then edits single registry values by
 * hand to see what the reader makes of them. Both depend on order, as each step starts from what
 * the one before left.
 */
#include "SorveltFixture.h"

#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/LietotajaAizsardziba.h"
#include "tests/testlib/VisasTiesibas.h"

// Clearing the marks per kind: the ticked kinds' tables (a split or reverse box counts for its kind),
// the period and the selection's departments and clients, one log row per table once kept.
TEST_F(SorveltTests, ClearingTheMarksPerKind) {
    VisiDokumenti();
    // The export is what sets the marks, so it has to run before the counts below mean anything.
    Eksportet(Darbs(false));
    struct Gadijums {
        const char* nosaukums;
        QuivoVeidi veidi;
        QStringList tabulas;
    };
    QuivoVeidi san, apm, izrRev, atgrDal, parv;
    // Each set holds a single ticked box. The split and reverse boxes stand here without their
    // kind's main box, so clearing must accept them by themselves.
    san.dalSanem = true;
    apm.apmaksa = true;
    izrRev.revIzrakst = true;
    atgrDal.atgriesana = true;
    parv.dalParv = true;
    const Gadijums gadijumi[] = {{"receiving by its split box", san, {QStringLiteral("O_PAVADZ")}},
                                 {"payments", apm, {QStringLiteral("O_APMAKS")}},
                                 {"issued by the reverse box", izrRev, {QStringLiteral("O_PAVOUT")}},
                                 {"returns", atgrDal, {QStringLiteral("O_ATGPAV")}},
                                 {"transfers by the split box", parv, {QStringLiteral("O_PARPAV")}}};
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // Counted afresh in every pass, because nothing sets the marks again in between: from the
        // second pass on O_PAVADZ is already at 0 and must stay there. The order must match the
        // names in tabulas below, as one index reads both.
        const int pirms[] = {Atzimes("O_PAVADZ"), Atzimes("O_APMAKS"), Atzimes("O_PAVOUT"),
                             Atzimes("O_ATGPAV"), Atzimes("O_PARPAV")};
        EXPECT_EQ(DzestEksportaPazimes(c(), testlib::administrators(), QDate(2026, 3, 1), QDate(2026, 3, 31),
                                       QuivoAtlase(), g.veidi),
                  g.tabulas);
        const char* tabulas[] = {"O_PAVADZ", "O_APMAKS", "O_PAVOUT", "O_ATGPAV", "O_PARPAV"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(CitaRedzAtzimes(tabulas[i]),
                      QString::fromLatin1(tabulas[i]) == g.tabulas.first() ? 0 : pirms[i])
                << tabulas[i];
    }
    // a client chosen: only that client's documents; the period's edge counts
    exec("UPDATE O_PAVADZ SET QUIVO_EXPORT = 'T'");
    // The first pass has cleared every receiving mark, so the update above sets them all again;
    // only then does an 'F' show what this narrower call did.
    TAtlasesRezultati a;
    a.KlientuNosacijumi({{qint64(persona)}, false, QStringLiteral("persona")});
    QuivoVeidi v;
    v.sanemsana = true;
    DzestEksportaPazimes(c(), testlib::administrators(), QDate(2026, 3, 1), QDate(2026, 3, 6),
                         QuivoAtlaseNo(a, a), v);
    // LIST joins all the numbers found into one text. Equality therefore shows that S-5 lost its
    // mark and that no other receiving waybill did; a second one would lengthen the text.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT LIST(NR_PAVADZ) FROM O_PAVADZ WHERE QUIVO_EXPORT = 'F'"),
              QStringLiteral("S-5"));

    // Logging is a call of its own, taking the table names in the form the clearing returns them.
    // The date given ends up as text in NUMURS and the table name in BAZE.
    ZurnaletDzestasPazimes(c(), QStringLiteral("ADMIN"),
                           {QStringLiteral("O_PAVADZ"), QStringLiteral("O_PAVOUT")}, QDate(2026, 3, 31));
    db::Query q(c(),
                QStringLiteral("SELECT TAUSTINS, NUMURS, BAZE, PIEZIMES FROM O_OPERACIJAS WHERE TAUSTINS = "
                               "'QUIVOEXP' ORDER BY ISN"));
    QStringList rindas;
    for (q.open(); !q.eof(); q.next())
        rindas << QStringList{q.field(0).asString(), q.field(1).asString(), q.field(2).asString(),
                              q.field(3).asString()}
                      .join(QLatin1Char('|'));
    EXPECT_EQ(rindas,
              (QStringList{QStringLiteral("QUIVOEXP|31.03.2026|O_PAVADZ|Atcelta QUIVO eksporta pazīme"),
                           QStringLiteral("QUIVOEXP|31.03.2026|O_PAVOUT|Atcelta QUIVO eksporta pazīme")}));
}

namespace {
// The protection as the settings file sees it: a recognisable wrapping, so a test tells the two apart.
struct Aizsardziba : ILietotajaAizsardziba {
    // An empty password stays empty and gets no prefix. Otherwise abc, for instance, becomes
    // enc:YWJj.
    QString Aizsargat(const QString& v) override {
        return v.isEmpty() ? v : QStringLiteral("enc:") + v.toUtf8().toBase64();
    }
    // Text without the prefix comes back as it is, which is how a password stored in the clear can
    // still be read. For wrapped text the four characters of the prefix are cut off before
    // decoding.
    QString Atklat(const QString& g) override {
        return IrAizsargata(g) ? QString::fromUtf8(QByteArray::fromBase64(g.mid(4).toUtf8())) : g;
    }
    bool IrAizsargata(const QString& g) const override { return g.startsWith(QLatin1String("enc:")); }
};
} // namespace

// The settings of every tab written and read back; a flag that is missing stops its group; the password
// stored in the clear by an older program is read and written back protected.
TEST_F(SorveltTests, SettingsRoundTripAndGroups) {
    Aizsardziba aizsardziba;
    // Only a pointer to the local object is handed over, so it is taken back on the last line,
    // before the object is gone.
    IestatitLietotajaAizsardzibu(&aizsardziba);
    QuivoIestatijumi nav;
    EXPECT_FALSE(LasitQuivoIestatijumus(nav));

    QuivoIestatijumi i;
    i.QuivoDir = QStringLiteral("/dati/QuivoExp.xlsx");
    i.TildesJumisDir = QStringLiteral("/jumis");
    i.ZalktisUzcen_K = QStringLiteral("5721");
    i.TildeSummuFiltrsSumma = QStringLiteral("200");
    i.TildeSummuFiltrsFlag = true;
    i.TildeApmVeids = 2;
    i.TildeApmVeidsFlag = true;
    i.SorveltXML = true;
    i.HorizonUserName = QStringLiteral("lietotajs");
    i.HorizonPasword = QStringLiteral("slepens");
    i.HorizonAtgr = true;
    i.HorizonKopaArApmaksam = true;
    ASSERT_TRUE(RakstitQuivoIestatijumus(i));
    // Reads the raw value past LasitQuivoIestatijumus, which would hand the password back already
    // unwrapped.
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(QuivoAtslega(), false));
    EXPECT_FALSE(r.readString(QStringLiteral("HorizonPasword")).contains(QLatin1String("slepens")));

    QuivoIestatijumi atpakal;
    ASSERT_TRUE(LasitQuivoIestatijumus(atpakal));
    EXPECT_EQ(atpakal.QuivoDir, i.QuivoDir);
    EXPECT_EQ(atpakal.ZalktisUzcen_K, i.ZalktisUzcen_K);
    EXPECT_EQ(atpakal.TildeSummuFiltrsSumma, QStringLiteral("200"));
    EXPECT_TRUE(atpakal.TildeSummuFiltrsFlag);
    EXPECT_EQ(atpakal.TildeApmVeids, 2);
    EXPECT_TRUE(atpakal.SorveltXML);
    EXPECT_EQ(atpakal.HorizonPasword, QStringLiteral("slepens"));
    EXPECT_TRUE(atpakal.HorizonKopaArApmaksam);

    // a missing flag: the rest of its group keeps what it had; the next group reads on
    r.deleteValue(QStringLiteral("HorizonIzrakst"));
    // The 2 written earlier is still stored, but without its flag the reader never gets to it, so
    // the field of the fresh structure stays at 0.
    r.deleteValue(QStringLiteral("TildeApmVeidsFlag"));
    r.writeString(QStringLiteral("TildeDimKods"), QString());
    // Written straight to the key and so without the protection, as the older program left it.
    r.writeString(QStringLiteral("HorizonPasword"), QStringLiteral("vecais"));
    QuivoIestatijumi grupas;
    ASSERT_TRUE(LasitQuivoIestatijumus(grupas));
    EXPECT_FALSE(grupas.HorizonAtgr);
    EXPECT_FALSE(grupas.HorizonKopaArApmaksam);
    EXPECT_EQ(grupas.TildeApmVeids, 0);
    EXPECT_TRUE(grupas.SorveltXML);
    EXPECT_EQ(grupas.TildeDimKods, QStringLiteral("10"));
    EXPECT_EQ(grupas.HorizonPasword, QStringLiteral("vecais"));
    ASSERT_TRUE(RakstitQuivoIestatijumus(grupas));
    reg::RegKey r2;
    ASSERT_TRUE(r2.openKey(QuivoAtslega(), false));
    EXPECT_TRUE(aizsardziba.IrAizsargata(r2.readString(QStringLiteral("HorizonPasword"))));
    IestatitLietotajaAizsardzibu(nullptr);
}
