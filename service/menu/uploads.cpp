// An item's picture: the uploaded bytes must be a PNG, JPEG or WebP image of at
// most 5 MiB; they are stored under a name the service makes.
#include "common/media.h"
#include "menu/handlers.h"

namespace velmora::menu {

namespace {

void upload_item_image(Call& call) {
  if (!call.req.has_file("image")) throw errors::required("image");
  const auto& file = call.req.get_file_value("image");
  if (file.content.size() > media::kMaxImageBytes) throw errors::too_large(media::kMaxImageBytes);
  auto kind = media::image_kind(file.content);
  if (!kind)
    throw fields::invalid("image", {"type", "must be a PNG, JPEG or WebP image", "يجب أن تكون صورة PNG أو JPEG أو WebP",
                                    {{"allowed", json::array({"png", "jpeg", "webp"})}}});
  std::string now = now_text(call);
  std::string item;
  call.svc.db.read(
      [&](store::Tx& tx) { item = call.scope.load(tx, kAnyItemById, call.param("itemId"), kNoItem).text(0); });
  // Written before the row points at it; a failed write leaves no row pointing at nothing.
  std::string url = media::store_image(call.svc.settings.data_dir, "menu", file.content, *kind);
  call.svc.db.write([&](store::Tx& tx) {
    tx.exec("UPDATE menu_items SET image_url = ?, image = NULL, updated_at = ? WHERE id = ? AND org_id = ?",
            {url, now, item, call.scope.org()});
  });
  call.reply({{"url", url}, {"image_url", url}});
}

}  // namespace

void install_uploads(Api& api, Services&) {
  api.on("POST /uploads/menu-items/{itemId}",
         {.access = Access::permission("menu.items.edit"), .handle = upload_item_image});
}

}  // namespace velmora::menu
