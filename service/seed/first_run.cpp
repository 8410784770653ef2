/*
 * Creates the first platform operator account when no user exists. It checks once in a read and
 * again inside the write transaction, where a user added in between makes it return false. A
 * password the service chose goes to the credentials file rather than to out.
 */
#include "common/crypto.h"
#include "frame/accounts.h"
#include "seed/credentials.h"
#include "seed/seed.h"

namespace velmora::seed {

bool first_operator(Services& svc, std::ostream& out) {
  bool created = false;
  bool any = false;
  svc.db.read([&](store::Tx& tx) { any = frame::any_user(tx); });
  if (any) return false;
  std::string password = svc.settings.admin_password.value_or(crypto::random_password());
  // The slow hash runs before the write, outside the writer's transaction.
  std::string hash = crypto::hash_password(password);
  svc.db.write([&](store::Tx& tx) {
    if (frame::any_user(tx)) return;
    frame::create_user(tx, {"Operator", svc.settings.admin_email, "super_admin", std::nullopt, std::nullopt, hash},
                       iso_utc(svc.clock.now_millis()));
    created = true;
  });
  if (!created) return false;
  out << "First operator account created: " << svc.settings.admin_email << "\n";
  if (svc.settings.admin_password)
    out << "Its password is the one VELMORA_ADMIN_PASSWORD gives.\n";
  else
    remember_credentials(svc.settings.data_dir, {{"super_admin", svc.settings.admin_email, password}});
  out.flush();
  return true;
}

}  // namespace velmora::seed
