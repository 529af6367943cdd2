/*
 * Puts three writes, a rate deletion, a rate import and a parcel locker import, into one table
 * that pairs each with the kind of writer and the action whose right it needs. Each lambda
 * receives the user to act as, so the shared helper chooses who attempts the write.
 */
#include "Klasifikatori/klasifikators/KlasifikatorsDati.h"
#include "Klasifikatori/klasifikators/ValutasDati.h"
#include "platform/net/HttpClient.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

// The classifiers' writes outside the generic card: refused for whom the rights do not let write,
// before anything is written or fetched.
class RakstisanasTiesibasKlasifikatori : public BibliotekasVide {};

TEST_F(RakstisanasTiesibasKlasifikatori, EachWriteRefusesWhomItsRightDoesNotLetWrite) {
    // The deletion gets the key of a committed row, so a refusal cannot be put down to a missing
    // rate.
    const int v = ievietot(QStringLiteral("INSERT INTO N_VALUTA (INOS, KURSS, DATUMS) VALUES ('USD', 1, "
                                          "'01.01.2025')"));
    commit();
    const net::HttpClient http;
    const QByteArray pakomati = QByteArrayLiteral("ZIP;NAME;TYPE;A0_NAME\n9100;\"Jauns\";0;LV\n");
    using V = RakstitajaVeids;
    using D = Darbiba;
    const std::vector<testlib::RakstisanasGadijums> g = {
        {"rate deleted", V::Valutas, D::Dzest,
         [&](const Lietotajs& l) { TValutasDati::Dzest(*d.fdcZOVADE, c(), l, v); }},
        {"rates fetched", V::Valutas, D::Jauns,
         [&](const Lietotajs& l) {
             ImporteKursus(c(), l, http, QStringLiteral("http://127.0.0.1:1"), QDate(2025, 1, 2),
                           QDate(2025, 1, 2));
         }},
        {"parcel lockers import", V::Masinas, D::Jauns,
         [&](const Lietotajs& l) { PakomatiNoCSV(c(), pakomati, l); }},
    };
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(), g);
}
