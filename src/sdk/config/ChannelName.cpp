/*
 * Translates between the channel SDK's numeric store identities and their names. Text output, JSON
 * writing and JSON reading all go through the ChannelNames table, so a store added there is known
 * to the three of them at once.
 */
#include "sdk/config/ChannelName.h"

#include <nlohmann/json.hpp>

#include "sdk/config/EnumJson.h"

namespace game {

// The numbers jump, as from 1001 (UC) to 1003 (_360), so they cannot serve as positions and each
// row states its value beside its name. Similar names are separate stores: KuaiShou is 1158,
// KuaiShou_AD 2005 and KuaiShou_EPSDK 2012. The strings repeat the enumerators exactly, leading
// underscores and mixed capitals included (Huawei but HuaWei_Sea), and assets must use the same
// spelling. Unknown has a row as well, so it can be written and read back like the rest.
const EnumTable<ChannelName, 56> ChannelNames({{
    {ChannelName::Unknown, "Unknown"},
    {ChannelName::Ostwind, "Ostwind"},
    {ChannelName::UC, "UC"},
    {ChannelName::_360, "_360"},
    {ChannelName::Baidu, "Baidu"},
    {ChannelName::XiaoMi, "XiaoMi"},
    {ChannelName::_4399, "_4399"},
    {ChannelName::Oppo, "Oppo"},
    {ChannelName::Vivo, "Vivo"},
    {ChannelName::Huawei, "Huawei"},
    {ChannelName::Meizu, "Meizu"},
    {ChannelName::YingYongBao, "YingYongBao"},
    {ChannelName::XiaoQi, "XiaoQi"},
    {ChannelName::Nubia, "Nubia"},
    {ChannelName::UCSingle, "UCSingle"},
    {ChannelName::KuaiShou, "KuaiShou"},
    {ChannelName::HuaWei_Sea, "HuaWei_Sea"},
    {ChannelName::YiJiaEPSDK, "YiJiaEPSDK"},
    {ChannelName::_233LeYuan, "_233LeYuan"},
    {ChannelName::GuangGaoQuDao, "GuangGaoQuDao"},
    {ChannelName::TapTap, "TapTap"},
    {ChannelName::BanHaoZhuanYong, "BanHaoZhuanYong"},
    {ChannelName::DouYinFaXingRen_AD, "DouYinFaXingRen_AD"},
    {ChannelName::HaoYouKuaiBao_AD, "HaoYouKuaiBao_AD"},
    {ChannelName::KuaiShou_AD, "KuaiShou_AD"},
    {ChannelName::JvLiang_AD, "JvLiang_AD"},
    {ChannelName::Sigmob_AD, "Sigmob_AD"},
    {ChannelName::Mintegral_AD, "Mintegral_AD"},
    {ChannelName::MoMoYu_AD, "MoMoYu_AD"},
    {ChannelName::KuKuPao_AD, "KuKuPao_AD"},
    {ChannelName::_233_AD, "_233_AD"},
    {ChannelName::KuaiShou_EPSDK, "KuaiShou_EPSDK"},
    {ChannelName::JinRiTouTiao_EPSDK, "JinRiTouTiao_EPSDK"},
    {ChannelName::Sigmob_EPSDK, "Sigmob_EPSDK"},
    {ChannelName::Mintegral_EPSDK, "Mintegral_EPSDK"},
    {ChannelName::Tencent_EPSDK, "Tencent_EPSDK"},
    {ChannelName::_7723_EPSDK, "_7723_EPSDK"},
    {ChannelName::_7723_AD, "_7723_AD"},
    {ChannelName::_4399_AD, "_4399_AD"},
    {ChannelName::TapTap_EPSDK, "TapTap_EPSDK"},
    {ChannelName::MoMoYu_EPSDK, "MoMoYu_EPSDK"},
    {ChannelName::HaoYouKuaiBao_EPSDK, "HaoYouKuaiBao_EPSDK"},
    {ChannelName::YingYongHui_EPSDK, "YingYongHui_EPSDK"},
    {ChannelName::KuKuPao_EPSDK, "KuKuPao_EPSDK"},
    {ChannelName::DouYinFaXingRen_EPSDK, "DouYinFaXingRen_EPSDK"},
    {ChannelName::_233_EPSDK, "_233_EPSDK"},
    {ChannelName::HuaWeiYingYong, "HuaWeiYingYong"},
    {ChannelName::TapTap_AD, "TapTap_AD"},
    {ChannelName::DouYinZhiBo_Unite, "DouYinZhiBo_Unite"},
    {ChannelName::BaiZeHuDong, "BaiZeHuDong"},
    {ChannelName::MiGu_EPSDK, "MiGu_EPSDK"},
    {ChannelName::Ohayoo_AD, "Ohayoo_AD"},
    {ChannelName::Honor_Sea, "Honor_Sea"},
    {ChannelName::BiliBili, "BiliBili"},
    {ChannelName::MoMoYu_Unite, "MoMoYu_Unite"},
    {ChannelName::WuFanYouXiTing, "WuFanYouXiTing"},
}});

std::string_view ToString(ChannelName name) { return ChannelNames.Name(name); }

// The JSON value is the string, not the number: ChannelName::UC is written as "UC", never as 1001.
void to_json(nlohmann::json& json, ChannelName name) { WriteEnumName(json, ChannelNames, name); }

// Numbers are not accepted in place of names: the string "1001" has no row, so it throws
// std::invalid_argument and name keeps its earlier value.
void from_json(const nlohmann::json& json, ChannelName& name) { ReadEnumName(json, ChannelNames, "ChannelName", name); }

}  // namespace game
