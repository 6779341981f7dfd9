#include "bridges/user_info.h"

#include "platform/base/json.h"

namespace doorstep {

void UserInfo::MapJson(JsonFields& field) {
  field("openid", openid);
  field("nickname", nickname);
  field("sex", sex);
  field("province", province);
  field("city", city);
  field("country", country);
  field("headimgurl", headimgurl);
  field("unionid", unionid);

  // This one may arrive as a list, which is kept as its text.
  Json privileges = privilege;
  field("privilege", privileges);
  privilege = privileges.ToString();
}

}  // namespace doorstep
