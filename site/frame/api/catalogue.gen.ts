// Generated from contracts/api-catalogue.json by site/frame/api/generate-client.mjs. Do not edit.
import type { QueryParams } from './http';
import { call, cacheKey, type Operation, type PathArg } from './call';

const getAddonItemsOp = { method: 'GET', path: '/addon-items', query: true, body: 'none', area: 'choice-groups' } as const satisfies Operation;
const getAddonItemsCatalogOp = { method: 'GET', path: '/addon-items/catalog', query: true, body: 'none', area: 'choice-groups' } as const satisfies Operation;
const postAiChatStreamOp = { method: 'POST', path: '/ai/chat/stream', query: false, body: 'none', area: 'assistant', stream: true } as const satisfies Operation;
const getAiConversationsOp = { method: 'GET', path: '/ai/conversations', query: false, body: 'none', area: 'assistant' } as const satisfies Operation;
const getAiConversationsByConversationIdOp = { method: 'GET', path: '/ai/conversations/{conversationId}', query: false, body: 'none', area: 'assistant' } as const satisfies Operation;
const patchAiConversationsByConversationIdOp = { method: 'PATCH', path: '/ai/conversations/{conversationId}', query: false, body: 'none', area: 'assistant' } as const satisfies Operation;
const deleteAiConversationsByConversationIdOp = { method: 'DELETE', path: '/ai/conversations/{conversationId}', query: false, body: 'none', area: 'assistant' } as const satisfies Operation;
const getAssetsJobsByJobIdOp = { method: 'GET', path: '/assets/jobs/{jobId}', query: false, body: 'none', area: 'transport' } as const satisfies Operation;
const postAuthLoginOp = { method: 'POST', path: '/auth/login', query: false, body: 'json', area: 'sign-in' } as const satisfies Operation;
const getAuthMeOp = { method: 'GET', path: '/auth/me', query: false, body: 'none', area: 'permissions' } as const satisfies Operation;
const getAuthzExplainOp = { method: 'GET', path: '/authz/explain', query: true, body: 'none', area: 'access' } as const satisfies Operation;
const getAuthzFlagsOp = { method: 'GET', path: '/authz/flags', query: true, body: 'none', area: 'access' } as const satisfies Operation;
const postAuthzFlagsBulkReviewOp = { method: 'POST', path: '/authz/flags/bulk-review', query: false, body: 'json', area: 'access' } as const satisfies Operation;
const postAuthzFlagsByFlagIdReviewOp = { method: 'POST', path: '/authz/flags/{flagId}/review', query: false, body: 'none', area: 'access' } as const satisfies Operation;
const getAuthzMeOp = { method: 'GET', path: '/authz/me', query: true, body: 'none', area: 'permissions' } as const satisfies Operation;
const getAuthzPolicyOp = { method: 'GET', path: '/authz/policy', query: false, body: 'none', area: 'access' } as const satisfies Operation;
const putAuthzPolicyOp = { method: 'PUT', path: '/authz/policy', query: false, body: 'json', area: 'access' } as const satisfies Operation;
const getAuthzRolesOp = { method: 'GET', path: '/authz/roles', query: false, body: 'none', area: 'access' } as const satisfies Operation;
const postAuthzRolesOp = { method: 'POST', path: '/authz/roles', query: false, body: 'json', area: 'access' } as const satisfies Operation;
const patchAuthzRolesByRoleIdOp = { method: 'PATCH', path: '/authz/roles/{roleId}', query: false, body: 'json', area: 'access' } as const satisfies Operation;
const deleteAuthzRolesByRoleIdOp = { method: 'DELETE', path: '/authz/roles/{roleId}', query: false, body: 'none', area: 'access' } as const satisfies Operation;
const putAuthzRolesByRoleIdGrantsOp = { method: 'PUT', path: '/authz/roles/{roleId}/grants', query: false, body: 'json', area: 'access' } as const satisfies Operation;
const getAuthzUsersByUserIdOp = { method: 'GET', path: '/authz/users/{userId}', query: true, body: 'none', area: 'access' } as const satisfies Operation;
const putAuthzUsersByUserIdAssignmentsOp = { method: 'PUT', path: '/authz/users/{userId}/assignments', query: false, body: 'json', area: 'access' } as const satisfies Operation;
const putAuthzUsersByUserIdOverridesOp = { method: 'PUT', path: '/authz/users/{userId}/overrides', query: false, body: 'json', area: 'access' } as const satisfies Operation;
const getBookingsOp = { method: 'GET', path: '/bookings', query: true, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const postBookingsOp = { method: 'POST', path: '/bookings', query: false, body: 'json', area: 'floor-bookings' } as const satisfies Operation;
const getBookingsAvailabilityOp = { method: 'GET', path: '/bookings/availability', query: true, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const getBookingsSettingsOp = { method: 'GET', path: '/bookings/settings', query: true, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const putBookingsSettingsOp = { method: 'PUT', path: '/bookings/settings', query: false, body: 'json', area: 'floor-bookings' } as const satisfies Operation;
const patchBookingsByBookingIdOp = { method: 'PATCH', path: '/bookings/{bookingId}', query: false, body: 'json', area: 'floor-bookings' } as const satisfies Operation;
const postBookingsByBookingIdCancelOp = { method: 'POST', path: '/bookings/{bookingId}/cancel', query: false, body: 'json', area: 'floor-bookings' } as const satisfies Operation;
const postBookingsByBookingIdCompleteOp = { method: 'POST', path: '/bookings/{bookingId}/complete', query: false, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const postBookingsByBookingIdNoShowOp = { method: 'POST', path: '/bookings/{bookingId}/no-show', query: false, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const postBookingsByBookingIdSeatOp = { method: 'POST', path: '/bookings/{bookingId}/seat', query: false, body: 'json', area: 'floor-bookings' } as const satisfies Operation;
const getBranchAddonOverridesOp = { method: 'GET', path: '/branch-addon-overrides', query: true, body: 'none', area: 'pricing' } as const satisfies Operation;
const getBranchMenuOverridesOp = { method: 'GET', path: '/branch-menu-overrides', query: true, body: 'none', area: 'pricing' } as const satisfies Operation;
const getBranchPlanOp = { method: 'GET', path: '/branch-plan', query: true, body: 'none', area: 'branch-plan' } as const satisfies Operation;
const putBranchPlanOp = { method: 'PUT', path: '/branch-plan', query: false, body: 'json', area: 'branch-plan' } as const satisfies Operation;
const getBranchPlanVersionsOp = { method: 'GET', path: '/branch-plan/versions', query: true, body: 'none', area: 'branch-plan' } as const satisfies Operation;
const getBranchesOp = { method: 'GET', path: '/branches', query: true, body: 'none', area: 'orgs-branches' } as const satisfies Operation;
const postBranchesOp = { method: 'POST', path: '/branches', query: false, body: 'json', area: 'orgs-branches' } as const satisfies Operation;
const getBranchesByBranchIdOp = { method: 'GET', path: '/branches/{branchId}', query: false, body: 'none', area: 'orgs-branches' } as const satisfies Operation;
const patchBranchesByBranchIdOp = { method: 'PATCH', path: '/branches/{branchId}', query: false, body: 'json', area: 'orgs-branches' } as const satisfies Operation;
const deleteBranchesByBranchIdOp = { method: 'DELETE', path: '/branches/{branchId}', query: false, body: 'none', area: 'orgs-branches' } as const satisfies Operation;
const getBranchesByBranchIdBookingQrOp = { method: 'GET', path: '/branches/{branchId}/booking-qr', query: true, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const getBranchesByBranchIdLoyaltyQrOp = { method: 'GET', path: '/branches/{branchId}/loyalty-qr', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const getBranchesByBranchIdQrOp = { method: 'GET', path: '/branches/{branchId}/qr', query: true, body: 'none', area: 'packaging-qr' } as const satisfies Operation;
const getBranchesByBranchIdTablesOp = { method: 'GET', path: '/branches/{branchId}/tables', query: false, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const getBranchesByBranchIdTablesByTableIdQrOp = { method: 'GET', path: '/branches/{branchId}/tables/{tableId}/qr', query: true, body: 'none', area: 'packaging-qr' } as const satisfies Operation;
const getCategoriesOp = { method: 'GET', path: '/categories', query: true, body: 'none', area: 'menu' } as const satisfies Operation;
const postCategoriesOp = { method: 'POST', path: '/categories', query: false, body: 'json', area: 'menu' } as const satisfies Operation;
const putCategoriesOrderOp = { method: 'PUT', path: '/categories/order', query: false, body: 'json', area: 'menu' } as const satisfies Operation;
const patchCategoriesByCategoryIdOp = { method: 'PATCH', path: '/categories/{categoryId}', query: false, body: 'json', area: 'menu' } as const satisfies Operation;
const deleteCategoriesByCategoryIdOp = { method: 'DELETE', path: '/categories/{categoryId}', query: false, body: 'none', area: 'menu' } as const satisfies Operation;
const getCombosOp = { method: 'GET', path: '/combos', query: true, body: 'none', area: 'combos' } as const satisfies Operation;
const postCombosOp = { method: 'POST', path: '/combos', query: false, body: 'json', area: 'combos' } as const satisfies Operation;
const postCombosEconomicsOp = { method: 'POST', path: '/combos/economics', query: false, body: 'json', area: 'combos' } as const satisfies Operation;
const getCombosByComboIdOp = { method: 'GET', path: '/combos/{comboId}', query: true, body: 'none', area: 'combos' } as const satisfies Operation;
const putCombosByComboIdOp = { method: 'PUT', path: '/combos/{comboId}', query: false, body: 'json', area: 'combos' } as const satisfies Operation;
const getCostingAddonItemsOp = { method: 'GET', path: '/costing/addon-items', query: true, body: 'none', area: 'menu' } as const satisfies Operation;
const getCostingCatalogOp = { method: 'GET', path: '/costing/catalog', query: true, body: 'none', area: 'menu' } as const satisfies Operation;
const getCustomersOp = { method: 'GET', path: '/customers', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const postCustomersOp = { method: 'POST', path: '/customers', query: false, body: 'json', area: 'customers-loyalty' } as const satisfies Operation;
const getCustomersByCustomerIdOp = { method: 'GET', path: '/customers/{customerId}', query: false, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const patchCustomersByCustomerIdOp = { method: 'PATCH', path: '/customers/{customerId}', query: false, body: 'json', area: 'customers-loyalty' } as const satisfies Operation;
const getCustomersByCustomerIdAddressesOp = { method: 'GET', path: '/customers/{customerId}/addresses', query: false, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const getCustomersByCustomerIdBookingsOp = { method: 'GET', path: '/customers/{customerId}/bookings', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const postCustomersByCustomerIdEraseOp = { method: 'POST', path: '/customers/{customerId}/erase', query: false, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const postCustomersByCustomerIdMergeOp = { method: 'POST', path: '/customers/{customerId}/merge', query: false, body: 'json', area: 'customers-loyalty' } as const satisfies Operation;
const getDealsOp = { method: 'GET', path: '/deals', query: true, body: 'none', area: 'pricing' } as const satisfies Operation;
const postDealsOp = { method: 'POST', path: '/deals', query: false, body: 'json', area: 'pricing' } as const satisfies Operation;
const putDealsByDealIdOp = { method: 'PUT', path: '/deals/{dealId}', query: false, body: 'json', area: 'pricing' } as const satisfies Operation;
const deleteDealsByDealIdOp = { method: 'DELETE', path: '/deals/{dealId}', query: false, body: 'none', area: 'pricing' } as const satisfies Operation;
const putDealsByDealIdBranchesByBranchIdOp = { method: 'PUT', path: '/deals/{dealId}/branches/{branchId}', query: false, body: 'json', area: 'pricing' } as const satisfies Operation;
const deleteDealsByDealIdBranchesByBranchIdOp = { method: 'DELETE', path: '/deals/{dealId}/branches/{branchId}', query: false, body: 'none', area: 'pricing' } as const satisfies Operation;
const getDeliveryOrdersByDeliveryOrderIdOp = { method: 'GET', path: '/delivery-orders/{deliveryOrderId}', query: false, body: 'none', area: 'kitchen-delivery' } as const satisfies Operation;
const getDeliveryChannelAddonOverridesOp = { method: 'GET', path: '/delivery/channel-addon-overrides', query: true, body: 'none', area: 'pricing' } as const satisfies Operation;
const getDeliverySettingsOp = { method: 'GET', path: '/delivery/settings', query: true, body: 'none', area: 'kitchen-delivery' } as const satisfies Operation;
const putDeliverySettingsOp = { method: 'PUT', path: '/delivery/settings', query: false, body: 'json', area: 'kitchen-delivery' } as const satisfies Operation;
const getDeliveryZonesOp = { method: 'GET', path: '/delivery/zones', query: true, body: 'none', area: 'kitchen-delivery' } as const satisfies Operation;
const postDeliveryZonesOp = { method: 'POST', path: '/delivery/zones', query: false, body: 'json', area: 'kitchen-delivery' } as const satisfies Operation;
const patchDeliveryZonesByZoneIdOp = { method: 'PATCH', path: '/delivery/zones/{zoneId}', query: false, body: 'json', area: 'kitchen-delivery' } as const satisfies Operation;
const deleteDeliveryZonesByZoneIdOp = { method: 'DELETE', path: '/delivery/zones/{zoneId}', query: true, body: 'none', area: 'kitchen-delivery' } as const satisfies Operation;
const getDevicesOp = { method: 'GET', path: '/devices', query: true, body: 'none', area: 'devices' } as const satisfies Operation;
const getDevicesActivationCodesOp = { method: 'GET', path: '/devices/activation-codes', query: true, body: 'none', area: 'devices' } as const satisfies Operation;
const postDevicesActivationCodesOp = { method: 'POST', path: '/devices/activation-codes', query: false, body: 'json', area: 'devices' } as const satisfies Operation;
const postDevicesActivationCodesByCodeIdRevokeOp = { method: 'POST', path: '/devices/activation-codes/{codeId}/revoke', query: false, body: 'none', area: 'devices' } as const satisfies Operation;
const getDevicesClientVersionsOp = { method: 'GET', path: '/devices/client-versions', query: true, body: 'none', area: 'devices' } as const satisfies Operation;
const patchDevicesByDeviceIdOp = { method: 'PATCH', path: '/devices/{deviceId}', query: false, body: 'json', area: 'devices' } as const satisfies Operation;
const getDiscountsOp = { method: 'GET', path: '/discounts', query: true, body: 'none', area: 'pricing' } as const satisfies Operation;
const postDiscountsOp = { method: 'POST', path: '/discounts', query: false, body: 'json', area: 'pricing' } as const satisfies Operation;
const patchDiscountsByDiscountIdOp = { method: 'PATCH', path: '/discounts/{discountId}', query: false, body: 'json', area: 'pricing' } as const satisfies Operation;
const deleteDiscountsByDiscountIdOp = { method: 'DELETE', path: '/discounts/{discountId}', query: false, body: 'none', area: 'pricing' } as const satisfies Operation;
const putFloorLayoutOp = { method: 'PUT', path: '/floor/layout', query: false, body: 'json', area: 'floor-bookings' } as const satisfies Operation;
const getFloorSectionsOp = { method: 'GET', path: '/floor/sections', query: true, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const postFloorSectionsOp = { method: 'POST', path: '/floor/sections', query: false, body: 'json', area: 'floor-bookings' } as const satisfies Operation;
const patchFloorSectionsBySectionIdOp = { method: 'PATCH', path: '/floor/sections/{sectionId}', query: false, body: 'json', area: 'floor-bookings' } as const satisfies Operation;
const deleteFloorSectionsBySectionIdOp = { method: 'DELETE', path: '/floor/sections/{sectionId}', query: false, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const getFloorTablesOp = { method: 'GET', path: '/floor/tables', query: true, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const postFloorTablesOp = { method: 'POST', path: '/floor/tables', query: false, body: 'json', area: 'floor-bookings' } as const satisfies Operation;
const patchFloorTablesByTableIdOp = { method: 'PATCH', path: '/floor/tables/{tableId}', query: false, body: 'json', area: 'floor-bookings' } as const satisfies Operation;
const deleteFloorTablesByTableIdOp = { method: 'DELETE', path: '/floor/tables/{tableId}', query: false, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const getFloorTablesByTableIdHistoryOp = { method: 'GET', path: '/floor/tables/{tableId}/history', query: true, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const getFloorTransfersOp = { method: 'GET', path: '/floor/transfers', query: true, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const postFloorTransfersByTransferIdCancelOp = { method: 'POST', path: '/floor/transfers/{transferId}/cancel', query: false, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const postFloorTransfersByTransferIdFulfillOp = { method: 'POST', path: '/floor/transfers/{transferId}/fulfill', query: false, body: 'json', area: 'floor-bookings' } as const satisfies Operation;
const getInsightsBranchesByBranchIdMarginWatchOp = { method: 'GET', path: '/insights/branches/{branchId}/margin-watch', query: true, body: 'none', area: 'sales-reports' } as const satisfies Operation;
const getInsightsBranchesByBranchIdMenuMarginOp = { method: 'GET', path: '/insights/branches/{branchId}/menu-margin', query: true, body: 'none', area: 'financial-report' } as const satisfies Operation;
const getInsightsBranchesByBranchIdRepricingOp = { method: 'GET', path: '/insights/branches/{branchId}/repricing', query: false, body: 'none', area: 'financial-report' } as const satisfies Operation;
const getInsightsDecisionsOp = { method: 'GET', path: '/insights/decisions', query: true, body: 'none', area: 'financial-report' } as const satisfies Operation;
const postInsightsDecisionsOp = { method: 'POST', path: '/insights/decisions', query: true, body: 'json', area: 'financial-report' } as const satisfies Operation;
const getInsightsMarginTargetOp = { method: 'GET', path: '/insights/margin-target', query: true, body: 'none', area: 'financial-report' } as const satisfies Operation;
const putInsightsMarginTargetOp = { method: 'PUT', path: '/insights/margin-target', query: true, body: 'json', area: 'financial-report' } as const satisfies Operation;
const getIntegrationsCredentialsOp = { method: 'GET', path: '/integrations/credentials', query: false, body: 'none', area: 'integrations' } as const satisfies Operation;
const postIntegrationsCredentialsOp = { method: 'POST', path: '/integrations/credentials', query: false, body: 'json', area: 'integrations' } as const satisfies Operation;
const deleteIntegrationsCredentialsByCredentialIdOp = { method: 'DELETE', path: '/integrations/credentials/{credentialId}', query: false, body: 'none', area: 'integrations' } as const satisfies Operation;
const postIntegrationsCredentialsByCredentialIdRotateOp = { method: 'POST', path: '/integrations/credentials/{credentialId}/rotate', query: false, body: 'none', area: 'integrations' } as const satisfies Operation;
const getInventoryBranchesByBranchIdMovementsOp = { method: 'GET', path: '/inventory/branches/{branchId}/movements', query: true, body: 'none', area: 'stock' } as const satisfies Operation;
const getInventoryBranchesByBranchIdStockOp = { method: 'GET', path: '/inventory/branches/{branchId}/stock', query: false, body: 'none', area: 'stock' } as const satisfies Operation;
const putInventoryBranchesByBranchIdStockByIngredientIdParOp = { method: 'PUT', path: '/inventory/branches/{branchId}/stock/{ingredientId}/par', query: false, body: 'json', area: 'stock' } as const satisfies Operation;
const getInventoryBranchesByBranchIdTransfersOp = { method: 'GET', path: '/inventory/branches/{branchId}/transfers', query: true, body: 'none', area: 'transfers-waste' } as const satisfies Operation;
const getInventoryBranchesByBranchIdWasteOp = { method: 'GET', path: '/inventory/branches/{branchId}/waste', query: true, body: 'none', area: 'transfers-waste' } as const satisfies Operation;
const postInventoryBranchesByBranchIdWasteOp = { method: 'POST', path: '/inventory/branches/{branchId}/waste', query: false, body: 'json', area: 'transfers-waste' } as const satisfies Operation;
const getInventoryOrgsByOrgIdCatalogOp = { method: 'GET', path: '/inventory/orgs/{orgId}/catalog', query: false, body: 'none', area: 'stock' } as const satisfies Operation;
const postInventoryOrgsByOrgIdCatalogOp = { method: 'POST', path: '/inventory/orgs/{orgId}/catalog', query: false, body: 'json', area: 'stock' } as const satisfies Operation;
const patchInventoryOrgsByOrgIdCatalogByIngredientIdOp = { method: 'PATCH', path: '/inventory/orgs/{orgId}/catalog/{ingredientId}', query: false, body: 'json', area: 'stock' } as const satisfies Operation;
const getInventoryOrgsByOrgIdCategoriesOp = { method: 'GET', path: '/inventory/orgs/{orgId}/categories', query: false, body: 'none', area: 'stock' } as const satisfies Operation;
const postInventoryOrgsByOrgIdCategoriesOp = { method: 'POST', path: '/inventory/orgs/{orgId}/categories', query: false, body: 'json', area: 'stock' } as const satisfies Operation;
const patchInventoryOrgsByOrgIdCategoriesByCategoryIdOp = { method: 'PATCH', path: '/inventory/orgs/{orgId}/categories/{categoryId}', query: false, body: 'json', area: 'stock' } as const satisfies Operation;
const deleteInventoryOrgsByOrgIdCategoriesByCategoryIdOp = { method: 'DELETE', path: '/inventory/orgs/{orgId}/categories/{categoryId}', query: true, body: 'none', area: 'stock' } as const satisfies Operation;
const getInventoryOrgsByOrgIdSettingsOp = { method: 'GET', path: '/inventory/orgs/{orgId}/settings', query: false, body: 'none', area: 'stock' } as const satisfies Operation;
const putInventoryOrgsByOrgIdSettingsOp = { method: 'PUT', path: '/inventory/orgs/{orgId}/settings', query: false, body: 'json', area: 'stock' } as const satisfies Operation;
const getInventoryOrgsByOrgIdTransferDifferencesOp = { method: 'GET', path: '/inventory/orgs/{orgId}/transfer-differences', query: true, body: 'none', area: 'transfers-waste' } as const satisfies Operation;
const getInventoryOrgsByOrgIdTransferLocationsOp = { method: 'GET', path: '/inventory/orgs/{orgId}/transfer-locations', query: false, body: 'none', area: 'transfers-waste' } as const satisfies Operation;
const postInventoryTransfersOp = { method: 'POST', path: '/inventory/transfers', query: false, body: 'json', area: 'transfers-waste' } as const satisfies Operation;
const patchInventoryTransfersByTransferIdOp = { method: 'PATCH', path: '/inventory/transfers/{transferId}', query: false, body: 'json', area: 'transfers-waste' } as const satisfies Operation;
const postInventoryTransfersByTransferIdAcceptOp = { method: 'POST', path: '/inventory/transfers/{transferId}/accept', query: false, body: 'json', area: 'transfers-waste' } as const satisfies Operation;
const postInventoryTransfersByTransferIdCancelOp = { method: 'POST', path: '/inventory/transfers/{transferId}/cancel', query: false, body: 'json', area: 'transfers-waste' } as const satisfies Operation;
const postInventoryTransfersByTransferIdDeclineOp = { method: 'POST', path: '/inventory/transfers/{transferId}/decline', query: false, body: 'json', area: 'transfers-waste' } as const satisfies Operation;
const postInventoryTransfersByTransferIdDispatchOp = { method: 'POST', path: '/inventory/transfers/{transferId}/dispatch', query: false, body: 'none', area: 'transfers-waste' } as const satisfies Operation;
const postInventoryTransfersByTransferIdReceiveOp = { method: 'POST', path: '/inventory/transfers/{transferId}/receive', query: false, body: 'json', area: 'transfers-waste' } as const satisfies Operation;
const getInventoryWarehousesByWarehouseIdReplenishmentOp = { method: 'GET', path: '/inventory/warehouses/{warehouseId}/replenishment', query: true, body: 'none', area: 'purchasing' } as const satisfies Operation;
const getKitchenRoutesOp = { method: 'GET', path: '/kitchen/routes', query: true, body: 'none', area: 'kitchen-delivery' } as const satisfies Operation;
const putKitchenRoutesCategoryOp = { method: 'PUT', path: '/kitchen/routes/category', query: false, body: 'json', area: 'kitchen-delivery' } as const satisfies Operation;
const deleteKitchenRoutesCategoryOp = { method: 'DELETE', path: '/kitchen/routes/category', query: true, body: 'none', area: 'kitchen-delivery' } as const satisfies Operation;
const putKitchenRoutesItemOp = { method: 'PUT', path: '/kitchen/routes/item', query: false, body: 'json', area: 'kitchen-delivery' } as const satisfies Operation;
const deleteKitchenRoutesItemOp = { method: 'DELETE', path: '/kitchen/routes/item', query: true, body: 'none', area: 'kitchen-delivery' } as const satisfies Operation;
const getKitchenRoutingModeOp = { method: 'GET', path: '/kitchen/routing-mode', query: true, body: 'none', area: 'kitchen-delivery' } as const satisfies Operation;
const putKitchenRoutingModeOp = { method: 'PUT', path: '/kitchen/routing-mode', query: false, body: 'json', area: 'kitchen-delivery' } as const satisfies Operation;
const getKitchenStationsOp = { method: 'GET', path: '/kitchen/stations', query: true, body: 'none', area: 'kitchen-delivery' } as const satisfies Operation;
const postKitchenStationsOp = { method: 'POST', path: '/kitchen/stations', query: false, body: 'json', area: 'kitchen-delivery' } as const satisfies Operation;
const patchKitchenStationsByStationIdOp = { method: 'PATCH', path: '/kitchen/stations/{stationId}', query: false, body: 'json', area: 'kitchen-delivery' } as const satisfies Operation;
const deleteKitchenStationsByStationIdOp = { method: 'DELETE', path: '/kitchen/stations/{stationId}', query: false, body: 'none', area: 'kitchen-delivery' } as const satisfies Operation;
const postLoyaltyAdjustOp = { method: 'POST', path: '/loyalty/adjust', query: false, body: 'json', area: 'customers-loyalty' } as const satisfies Operation;
const getLoyaltyAnalyticsOp = { method: 'GET', path: '/loyalty/analytics', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const getLoyaltyBehaviorOp = { method: 'GET', path: '/loyalty/behavior', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const postLoyaltyBirthdayPreviewOp = { method: 'POST', path: '/loyalty/birthday-preview', query: false, body: 'json', area: 'customers-loyalty' } as const satisfies Operation;
const getLoyaltyCampaignEffectivenessOp = { method: 'GET', path: '/loyalty/campaign-effectiveness', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const getLoyaltyEarningItemsOp = { method: 'GET', path: '/loyalty/earning-items', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const putLoyaltyEarningItemsOp = { method: 'PUT', path: '/loyalty/earning-items', query: false, body: 'json', area: 'customers-loyalty' } as const satisfies Operation;
const getLoyaltyLiabilityTrendOp = { method: 'GET', path: '/loyalty/liability-trend', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const getLoyaltyMembersOp = { method: 'GET', path: '/loyalty/members', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const getLoyaltyMembersByMemberIdOp = { method: 'GET', path: '/loyalty/members/{memberId}', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const deleteLoyaltyMembersByMemberIdOp = { method: 'DELETE', path: '/loyalty/members/{memberId}', query: false, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const getLoyaltyMembersByMemberIdGoogleObjectOp = { method: 'GET', path: '/loyalty/members/{memberId}/google-object', query: false, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const postLoyaltyMembersByMemberIdGoogleRefreshOp = { method: 'POST', path: '/loyalty/members/{memberId}/google-refresh', query: false, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const getLoyaltyRewardItemsOp = { method: 'GET', path: '/loyalty/reward-items', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const putLoyaltyRewardItemsOp = { method: 'PUT', path: '/loyalty/reward-items', query: false, body: 'json', area: 'customers-loyalty' } as const satisfies Operation;
const getLoyaltySettingsOp = { method: 'GET', path: '/loyalty/settings', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const putLoyaltySettingsOp = { method: 'PUT', path: '/loyalty/settings', query: false, body: 'json', area: 'customers-loyalty' } as const satisfies Operation;
const deleteLoyaltySettingsOp = { method: 'DELETE', path: '/loyalty/settings', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const getLoyaltyWalletStatusOp = { method: 'GET', path: '/loyalty/wallet-status', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const putMenuItemSizesBySizeIdBaseOp = { method: 'PUT', path: '/menu-item-sizes/{sizeId}/base', query: false, body: 'json', area: 'menu-studio' } as const satisfies Operation;
const putMenuItemSizesBySizeIdRecipeOp = { method: 'PUT', path: '/menu-item-sizes/{sizeId}/recipe', query: false, body: 'json', area: 'menu-studio' } as const satisfies Operation;
const getMenuItemsOp = { method: 'GET', path: '/menu-items', query: true, body: 'none', area: 'menu-studio' } as const satisfies Operation;
const postMenuItemsOp = { method: 'POST', path: '/menu-items', query: false, body: 'json', area: 'menu-studio' } as const satisfies Operation;
const getMenuItemsByItemIdOp = { method: 'GET', path: '/menu-items/{itemId}', query: false, body: 'none', area: 'menu-studio' } as const satisfies Operation;
const patchMenuItemsByItemIdOp = { method: 'PATCH', path: '/menu-items/{itemId}', query: false, body: 'json', area: 'menu-studio' } as const satisfies Operation;
const deleteMenuItemsByItemIdOp = { method: 'DELETE', path: '/menu-items/{itemId}', query: false, body: 'none', area: 'menu-studio' } as const satisfies Operation;
const postMenuItemsByItemIdDuplicateOp = { method: 'POST', path: '/menu-items/{itemId}/duplicate', query: false, body: 'none', area: 'menu-studio' } as const satisfies Operation;
const putMenuItemsByItemIdMealOp = { method: 'PUT', path: '/menu-items/{itemId}/meal', query: false, body: 'json', area: 'menu-studio' } as const satisfies Operation;
const putMenuItemsByItemIdModifierGroupsOp = { method: 'PUT', path: '/menu-items/{itemId}/modifier-groups', query: false, body: 'json', area: 'menu-studio' } as const satisfies Operation;
const putMenuItemsByItemIdOptionsOp = { method: 'PUT', path: '/menu-items/{itemId}/options', query: false, body: 'json', area: 'menu-studio' } as const satisfies Operation;
const postMenuItemsByItemIdPreviewOp = { method: 'POST', path: '/menu-items/{itemId}/preview', query: false, body: 'json', area: 'menu-studio' } as const satisfies Operation;
const getMenuItemsByItemIdRecipeLinkOp = { method: 'GET', path: '/menu-items/{itemId}/recipe-link', query: false, body: 'none', area: 'menu-studio' } as const satisfies Operation;
const deleteMenuItemsByItemIdRecipeLinkOp = { method: 'DELETE', path: '/menu-items/{itemId}/recipe-link', query: false, body: 'none', area: 'menu-studio' } as const satisfies Operation;
const putMenuItemsByItemIdSizesOp = { method: 'PUT', path: '/menu-items/{itemId}/sizes', query: false, body: 'json', area: 'menu-studio' } as const satisfies Operation;
const getMenuItemsByItemIdStudioOp = { method: 'GET', path: '/menu-items/{itemId}/studio', query: false, body: 'none', area: 'menu-studio' } as const satisfies Operation;
const putMenuPriceOverridesOp = { method: 'PUT', path: '/menu-price-overrides', query: false, body: 'json', area: 'pricing' } as const satisfies Operation;
const deleteMenuPriceOverridesOp = { method: 'DELETE', path: '/menu-price-overrides', query: false, body: 'json', area: 'pricing' } as const satisfies Operation;
const postMetricsQueryOp = { method: 'POST', path: '/metrics/query', query: false, body: 'json', area: 'sales-reports' } as const satisfies Operation;
const getModifierGroupsOp = { method: 'GET', path: '/modifier-groups', query: true, body: 'none', area: 'choice-groups' } as const satisfies Operation;
const postModifierGroupsOp = { method: 'POST', path: '/modifier-groups', query: false, body: 'json', area: 'choice-groups' } as const satisfies Operation;
const patchModifierGroupsByGroupIdOp = { method: 'PATCH', path: '/modifier-groups/{groupId}', query: false, body: 'json', area: 'choice-groups' } as const satisfies Operation;
const deleteModifierGroupsByGroupIdOp = { method: 'DELETE', path: '/modifier-groups/{groupId}', query: false, body: 'none', area: 'choice-groups' } as const satisfies Operation;
const postModifierGroupsByGroupIdOptionsOp = { method: 'POST', path: '/modifier-groups/{groupId}/options', query: false, body: 'json', area: 'choice-groups' } as const satisfies Operation;
const getModifierGroupsByGroupIdUsageOp = { method: 'GET', path: '/modifier-groups/{groupId}/usage', query: false, body: 'none', area: 'choice-groups' } as const satisfies Operation;
const patchModifierOptionsByOptionIdOp = { method: 'PATCH', path: '/modifier-options/{optionId}', query: false, body: 'json', area: 'choice-groups' } as const satisfies Operation;
const deleteModifierOptionsByOptionIdOp = { method: 'DELETE', path: '/modifier-options/{optionId}', query: false, body: 'none', area: 'choice-groups' } as const satisfies Operation;
const putModifierOptionsByOptionIdRecipeOp = { method: 'PUT', path: '/modifier-options/{optionId}/recipe', query: false, body: 'json', area: 'choice-groups' } as const satisfies Operation;
const getOpenTicketsOp = { method: 'GET', path: '/open-tickets', query: true, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const getOrdersOp = { method: 'GET', path: '/orders', query: true, body: 'none', area: 'orders' } as const satisfies Operation;
const getOrdersExportOp = { method: 'GET', path: '/orders/export', query: true, body: 'none', area: 'export' } as const satisfies Operation;
const getOrdersByOrderIdOp = { method: 'GET', path: '/orders/{orderId}', query: false, body: 'none', area: 'orders' } as const satisfies Operation;
const postOrdersByOrderIdVoidOp = { method: 'POST', path: '/orders/{orderId}/void', query: false, body: 'json', area: 'orders' } as const satisfies Operation;
const getOrgsOp = { method: 'GET', path: '/orgs', query: true, body: 'none', area: 'orgs-branches' } as const satisfies Operation;
const postOrgsOp = { method: 'POST', path: '/orgs', query: false, body: 'form', area: 'orgs-branches' } as const satisfies Operation;
const postOrgsProvisionOp = { method: 'POST', path: '/orgs/provision', query: false, body: 'json', area: 'orgs-branches' } as const satisfies Operation;
const getOrgsTemplatesOp = { method: 'GET', path: '/orgs/templates', query: false, body: 'none', area: 'orgs-branches' } as const satisfies Operation;
const getOrgsByOrgIdOp = { method: 'GET', path: '/orgs/{orgId}', query: false, body: 'none', area: 'orgs-branches' } as const satisfies Operation;
const patchOrgsByOrgIdOp = { method: 'PATCH', path: '/orgs/{orgId}', query: false, body: 'json', area: 'orgs-branches' } as const satisfies Operation;
const deleteOrgsByOrgIdOp = { method: 'DELETE', path: '/orgs/{orgId}', query: false, body: 'none', area: 'orgs-branches' } as const satisfies Operation;
const getOrgsByOrgIdBookingQrOp = { method: 'GET', path: '/orgs/{orgId}/booking-qr', query: true, body: 'none', area: 'floor-bookings' } as const satisfies Operation;
const putOrgsByOrgIdCardImageOp = { method: 'PUT', path: '/orgs/{orgId}/card-image', query: false, body: 'form', area: 'brand-settings' } as const satisfies Operation;
const getOrgsByOrgIdLinksPageOp = { method: 'GET', path: '/orgs/{orgId}/links-page', query: false, body: 'none', area: 'integrations' } as const satisfies Operation;
const putOrgsByOrgIdLinksPageOp = { method: 'PUT', path: '/orgs/{orgId}/links-page', query: false, body: 'json', area: 'integrations' } as const satisfies Operation;
const getOrgsByOrgIdLinksQrOp = { method: 'GET', path: '/orgs/{orgId}/links-qr', query: true, body: 'none', area: 'integrations' } as const satisfies Operation;
const putOrgsByOrgIdLogoOp = { method: 'PUT', path: '/orgs/{orgId}/logo', query: false, body: 'form', area: 'brand-settings' } as const satisfies Operation;
const getOrgsByOrgIdLoyaltyQrOp = { method: 'GET', path: '/orgs/{orgId}/loyalty-qr', query: true, body: 'none', area: 'customers-loyalty' } as const satisfies Operation;
const getOrgsByOrgIdOnboardingOp = { method: 'GET', path: '/orgs/{orgId}/onboarding', query: false, body: 'none', area: 'onboarding' } as const satisfies Operation;
const postOrgsByOrgIdOnboardingCompleteOp = { method: 'POST', path: '/orgs/{orgId}/onboarding/complete', query: false, body: 'none', area: 'onboarding' } as const satisfies Operation;
const getOrgsByOrgIdQrOp = { method: 'GET', path: '/orgs/{orgId}/qr', query: true, body: 'none', area: 'packaging-qr' } as const satisfies Operation;
const getPackagingRulesOp = { method: 'GET', path: '/packaging-rules', query: false, body: 'none', area: 'packaging-qr' } as const satisfies Operation;
const postPackagingRulesOp = { method: 'POST', path: '/packaging-rules', query: false, body: 'json', area: 'packaging-qr' } as const satisfies Operation;
const postPackagingRulesApplyOp = { method: 'POST', path: '/packaging-rules/apply', query: false, body: 'none', area: 'packaging-qr' } as const satisfies Operation;
const patchPackagingRulesByRuleIdOp = { method: 'PATCH', path: '/packaging-rules/{ruleId}', query: false, body: 'json', area: 'packaging-qr' } as const satisfies Operation;
const deletePackagingRulesByRuleIdOp = { method: 'DELETE', path: '/packaging-rules/{ruleId}', query: false, body: 'none', area: 'packaging-qr' } as const satisfies Operation;
const getPaymentMethodsOp = { method: 'GET', path: '/payment-methods', query: false, body: 'none', area: 'tills' } as const satisfies Operation;
const postPaymentMethodsOp = { method: 'POST', path: '/payment-methods', query: false, body: 'json', area: 'tills' } as const satisfies Operation;
const getPaymentMethodsAvailabilityOp = { method: 'GET', path: '/payment-methods/availability', query: true, body: 'none', area: 'tills' } as const satisfies Operation;
const putPaymentMethodsAvailabilityBranchesByBranchIdOp = { method: 'PUT', path: '/payment-methods/availability/branches/{branchId}', query: false, body: 'json', area: 'tills' } as const satisfies Operation;
const putPaymentMethodsAvailabilityDevicesByDeviceIdOp = { method: 'PUT', path: '/payment-methods/availability/devices/{deviceId}', query: false, body: 'json', area: 'tills' } as const satisfies Operation;
const putPaymentMethodsAvailabilityUsersByUserIdOp = { method: 'PUT', path: '/payment-methods/availability/users/{userId}', query: false, body: 'json', area: 'tills' } as const satisfies Operation;
const putPaymentMethodsByMethodIdOp = { method: 'PUT', path: '/payment-methods/{methodId}', query: false, body: 'json', area: 'tills' } as const satisfies Operation;
const postPaymentMethodsByMethodIdActivateOp = { method: 'POST', path: '/payment-methods/{methodId}/activate', query: false, body: 'none', area: 'tills' } as const satisfies Operation;
const postPaymentMethodsByMethodIdDeactivateOp = { method: 'POST', path: '/payment-methods/{methodId}/deactivate', query: false, body: 'none', area: 'tills' } as const satisfies Operation;
const getPublicOrgsBrandOp = { method: 'GET', path: '/public/orgs/brand', query: true, body: 'none', area: 'permissions', public: true } as const satisfies Operation;
const getPublicOrgsLinksOp = { method: 'GET', path: '/public/orgs/links', query: true, body: 'none', area: 'integrations', public: true } as const satisfies Operation;
const postPublicSignupOp = { method: 'POST', path: '/public/signup', query: false, body: 'json', area: 'sign-in', public: true } as const satisfies Operation;
const postPublicSignupOtpOp = { method: 'POST', path: '/public/signup/otp', query: false, body: 'json', area: 'sign-in', public: true } as const satisfies Operation;
const postPublicSignupVerifyOp = { method: 'POST', path: '/public/signup/verify', query: false, body: 'json', area: 'sign-in', public: true } as const satisfies Operation;
const getPurchasingBranchesByBranchIdOrdersOp = { method: 'GET', path: '/purchasing/branches/{branchId}/orders', query: true, body: 'none', area: 'purchasing' } as const satisfies Operation;
const postPurchasingBranchesByBranchIdOrdersOp = { method: 'POST', path: '/purchasing/branches/{branchId}/orders', query: false, body: 'json', area: 'purchasing' } as const satisfies Operation;
const getPurchasingBranchesByBranchIdReorderSuggestionsOp = { method: 'GET', path: '/purchasing/branches/{branchId}/reorder-suggestions', query: false, body: 'none', area: 'purchasing' } as const satisfies Operation;
const getPurchasingOrdersByOrderIdOp = { method: 'GET', path: '/purchasing/orders/{orderId}', query: false, body: 'none', area: 'purchasing' } as const satisfies Operation;
const postPurchasingOrdersByOrderIdCancelOp = { method: 'POST', path: '/purchasing/orders/{orderId}/cancel', query: false, body: 'none', area: 'purchasing' } as const satisfies Operation;
const getPurchasingOrdersByOrderIdReceiptsOp = { method: 'GET', path: '/purchasing/orders/{orderId}/receipts', query: false, body: 'none', area: 'purchasing' } as const satisfies Operation;
const postPurchasingOrdersByOrderIdReceiveOp = { method: 'POST', path: '/purchasing/orders/{orderId}/receive', query: false, body: 'json', area: 'purchasing' } as const satisfies Operation;
const postPurchasingOrdersByOrderIdSubmitOp = { method: 'POST', path: '/purchasing/orders/{orderId}/submit', query: false, body: 'none', area: 'purchasing' } as const satisfies Operation;
const getPurchasingOrgsByOrgIdOrdersOp = { method: 'GET', path: '/purchasing/orgs/{orgId}/orders', query: true, body: 'none', area: 'purchasing' } as const satisfies Operation;
const getPurchasingOrgsByOrgIdSuppliersOp = { method: 'GET', path: '/purchasing/orgs/{orgId}/suppliers', query: false, body: 'none', area: 'purchasing' } as const satisfies Operation;
const postPurchasingOrgsByOrgIdSuppliersOp = { method: 'POST', path: '/purchasing/orgs/{orgId}/suppliers', query: false, body: 'json', area: 'purchasing' } as const satisfies Operation;
const patchPurchasingSuppliersBySupplierIdOp = { method: 'PATCH', path: '/purchasing/suppliers/{supplierId}', query: false, body: 'json', area: 'purchasing' } as const satisfies Operation;
const deletePurchasingSuppliersBySupplierIdOp = { method: 'DELETE', path: '/purchasing/suppliers/{supplierId}', query: false, body: 'none', area: 'purchasing' } as const satisfies Operation;
const getRealtimeStreamOp = { method: 'GET', path: '/realtime/stream', query: true, body: 'none', area: 'transport', stream: true } as const satisfies Operation;
const getRecipeBasesOp = { method: 'GET', path: '/recipe-bases', query: false, body: 'none', area: 'recipes' } as const satisfies Operation;
const postRecipeBasesOp = { method: 'POST', path: '/recipe-bases', query: false, body: 'json', area: 'recipes' } as const satisfies Operation;
const patchRecipeBasesByBaseIdOp = { method: 'PATCH', path: '/recipe-bases/{baseId}', query: false, body: 'json', area: 'recipes' } as const satisfies Operation;
const deleteRecipeBasesByBaseIdOp = { method: 'DELETE', path: '/recipe-bases/{baseId}', query: false, body: 'none', area: 'recipes' } as const satisfies Operation;
const putRecipeBasesByBaseIdLinesOp = { method: 'PUT', path: '/recipe-bases/{baseId}/lines', query: false, body: 'json', area: 'recipes' } as const satisfies Operation;
const getRecipeBasesByBaseIdUsageOp = { method: 'GET', path: '/recipe-bases/{baseId}/usage', query: false, body: 'none', area: 'recipes' } as const satisfies Operation;
const getRecipesAddonsByAddonIdOp = { method: 'GET', path: '/recipes/addons/{addonId}', query: false, body: 'none', area: 'recipes' } as const satisfies Operation;
const getRecipesStepPresetsOp = { method: 'GET', path: '/recipes/step-presets', query: false, body: 'none', area: 'recipes' } as const satisfies Operation;
const putRecipesStepsByStepIdOp = { method: 'PUT', path: '/recipes/steps/{stepId}', query: false, body: 'json', area: 'recipes' } as const satisfies Operation;
const getReportsBranchesByBranchIdAddonsOp = { method: 'GET', path: '/reports/branches/{branchId}/addons', query: true, body: 'none', area: 'sales-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdChannelBreakdownOp = { method: 'GET', path: '/reports/branches/{branchId}/channel-breakdown', query: true, body: 'none', area: 'sales-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdConsumptionOp = { method: 'GET', path: '/reports/branches/{branchId}/consumption', query: true, body: 'none', area: 'inventory-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdDeliverySalesOp = { method: 'GET', path: '/reports/branches/{branchId}/delivery-sales', query: true, body: 'none', area: 'sales-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdInventoryValuationOp = { method: 'GET', path: '/reports/branches/{branchId}/inventory-valuation', query: false, body: 'none', area: 'financial-report' } as const satisfies Operation;
const getReportsBranchesByBranchIdItemsCombinedOp = { method: 'GET', path: '/reports/branches/{branchId}/items-combined', query: true, body: 'none', area: 'sales-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdLowStockOp = { method: 'GET', path: '/reports/branches/{branchId}/low-stock', query: false, body: 'none', area: 'inventory-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdMaterialCostTrendOp = { method: 'GET', path: '/reports/branches/{branchId}/material-cost-trend', query: true, body: 'none', area: 'financial-report' } as const satisfies Operation;
const getReportsBranchesByBranchIdPoLeadTimeOp = { method: 'GET', path: '/reports/branches/{branchId}/po-lead-time', query: true, body: 'none', area: 'inventory-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdSalesOp = { method: 'GET', path: '/reports/branches/{branchId}/sales', query: true, body: 'none', area: 'sales-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdSalesPeakDaysOp = { method: 'GET', path: '/reports/branches/{branchId}/sales/peak-days', query: true, body: 'none', area: 'sales-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdSalesPeakHoursOp = { method: 'GET', path: '/reports/branches/{branchId}/sales/peak-hours', query: true, body: 'none', area: 'sales-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdSalesTimeseriesOp = { method: 'GET', path: '/reports/branches/{branchId}/sales/timeseries', query: true, body: 'none', area: 'sales-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdShrinkageOp = { method: 'GET', path: '/reports/branches/{branchId}/shrinkage', query: true, body: 'none', area: 'inventory-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdSupplierSpendOp = { method: 'GET', path: '/reports/branches/{branchId}/supplier-spend', query: true, body: 'none', area: 'financial-report' } as const satisfies Operation;
const getReportsBranchesByBranchIdTellersOp = { method: 'GET', path: '/reports/branches/{branchId}/tellers', query: true, body: 'none', area: 'sales-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdTillsOp = { method: 'GET', path: '/reports/branches/{branchId}/tills', query: true, body: 'none', area: 'till-loyalty-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdWaitersOp = { method: 'GET', path: '/reports/branches/{branchId}/waiters', query: true, body: 'none', area: 'sales-reports' } as const satisfies Operation;
const getReportsBranchesByBranchIdWasteReportOp = { method: 'GET', path: '/reports/branches/{branchId}/waste-report', query: true, body: 'none', area: 'inventory-reports' } as const satisfies Operation;
const getReportsBundlesOp = { method: 'GET', path: '/reports/bundles', query: true, body: 'none', area: 'till-loyalty-reports' } as const satisfies Operation;
const getReportsBundlesCombosByComboIdMixOp = { method: 'GET', path: '/reports/bundles/combos/{comboId}/mix', query: true, body: 'none', area: 'till-loyalty-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdAttendanceCorrectionsAuditOp = { method: 'GET', path: '/reports/orgs/{orgId}/attendance-corrections-audit', query: true, body: 'none', area: 'audit-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdComparisonOp = { method: 'GET', path: '/reports/orgs/{orgId}/comparison', query: true, body: 'none', area: 'sales-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdConsumptionOp = { method: 'GET', path: '/reports/orgs/{orgId}/consumption', query: true, body: 'none', area: 'inventory-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdDeductionOverridesAuditOp = { method: 'GET', path: '/reports/orgs/{orgId}/deduction-overrides-audit', query: true, body: 'none', area: 'audit-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdDiscountsAuditOp = { method: 'GET', path: '/reports/orgs/{orgId}/discounts-audit', query: true, body: 'none', area: 'audit-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdInventoryValuationOp = { method: 'GET', path: '/reports/orgs/{orgId}/inventory-valuation', query: false, body: 'none', area: 'financial-report' } as const satisfies Operation;
const getReportsOrgsByOrgIdLowStockOp = { method: 'GET', path: '/reports/orgs/{orgId}/low-stock', query: false, body: 'none', area: 'inventory-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdLoyaltyAdjustmentsAuditOp = { method: 'GET', path: '/reports/orgs/{orgId}/loyalty-adjustments-audit', query: true, body: 'none', area: 'audit-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdManualDeductionsAuditOp = { method: 'GET', path: '/reports/orgs/{orgId}/manual-deductions-audit', query: true, body: 'none', area: 'audit-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdMaterialCostTrendOp = { method: 'GET', path: '/reports/orgs/{orgId}/material-cost-trend', query: true, body: 'none', area: 'financial-report' } as const satisfies Operation;
const getReportsOrgsByOrgIdPoLeadTimeOp = { method: 'GET', path: '/reports/orgs/{orgId}/po-lead-time', query: true, body: 'none', area: 'inventory-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdPriceOverridesOp = { method: 'GET', path: '/reports/orgs/{orgId}/price-overrides', query: true, body: 'none', area: 'audit-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdRefundsAuditOp = { method: 'GET', path: '/reports/orgs/{orgId}/refunds-audit', query: true, body: 'none', area: 'audit-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdShrinkageOp = { method: 'GET', path: '/reports/orgs/{orgId}/shrinkage', query: true, body: 'none', area: 'inventory-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdSupplierSpendOp = { method: 'GET', path: '/reports/orgs/{orgId}/supplier-spend', query: true, body: 'none', area: 'financial-report' } as const satisfies Operation;
const getReportsOrgsByOrgIdTaxOp = { method: 'GET', path: '/reports/orgs/{orgId}/tax', query: true, body: 'none', area: 'audit-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdVoidsAuditOp = { method: 'GET', path: '/reports/orgs/{orgId}/voids-audit', query: true, body: 'none', area: 'audit-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdWaiversAuditOp = { method: 'GET', path: '/reports/orgs/{orgId}/waivers-audit', query: true, body: 'none', area: 'audit-reports' } as const satisfies Operation;
const getReportsOrgsByOrgIdWasteReportOp = { method: 'GET', path: '/reports/orgs/{orgId}/waste-report', query: true, body: 'none', area: 'inventory-reports' } as const satisfies Operation;
const getReportsTillsByTillIdDeductionsOp = { method: 'GET', path: '/reports/tills/{tillId}/deductions', query: false, body: 'none', area: 'tills' } as const satisfies Operation;
const getReportsTillsByTillIdSummaryOp = { method: 'GET', path: '/reports/tills/{tillId}/summary', query: false, body: 'none', area: 'tills' } as const satisfies Operation;
const getSettingsCombosOp = { method: 'GET', path: '/settings/combos', query: false, body: 'none', area: 'combos' } as const satisfies Operation;
const putSettingsCombosOp = { method: 'PUT', path: '/settings/combos', query: false, body: 'json', area: 'combos' } as const satisfies Operation;
const putSettingsCombosBranchesByBranchIdOp = { method: 'PUT', path: '/settings/combos/branches/{branchId}', query: false, body: 'json', area: 'combos' } as const satisfies Operation;
const deleteSettingsCombosBranchesByBranchIdOp = { method: 'DELETE', path: '/settings/combos/branches/{branchId}', query: false, body: 'none', area: 'combos' } as const satisfies Operation;
const getStaffPoolDrinksOp = { method: 'GET', path: '/staff-pool/drinks', query: true, body: 'none', area: 'staff-reports' } as const satisfies Operation;
const getStaffPoolDrinksSummaryOp = { method: 'GET', path: '/staff-pool/drinks/summary', query: true, body: 'none', area: 'staff-reports' } as const satisfies Operation;
const getStaffPoolSettingsOp = { method: 'GET', path: '/staff-pool/settings', query: true, body: 'none', area: 'staff-reports' } as const satisfies Operation;
const putStaffPoolSettingsOp = { method: 'PUT', path: '/staff-pool/settings', query: false, body: 'json', area: 'staff-reports' } as const satisfies Operation;
const deleteStaffPoolSettingsOp = { method: 'DELETE', path: '/staff-pool/settings', query: true, body: 'none', area: 'staff-reports' } as const satisfies Operation;
const getStaffPoolTodayOp = { method: 'GET', path: '/staff-pool/today', query: true, body: 'none', area: 'staff-reports' } as const satisfies Operation;
const getStaffAdjustmentsOp = { method: 'GET', path: '/staff/adjustments', query: true, body: 'none', area: 'payroll' } as const satisfies Operation;
const postStaffAdjustmentsOp = { method: 'POST', path: '/staff/adjustments', query: false, body: 'json', area: 'payroll' } as const satisfies Operation;
const patchStaffAdjustmentsByKindByIdDecisionOp = { method: 'PATCH', path: '/staff/adjustments/{kind}/{id}/decision', query: false, body: 'json', area: 'payroll' } as const satisfies Operation;
const postStaffAdjustmentsByKindByIdStopOp = { method: 'POST', path: '/staff/adjustments/{kind}/{id}/stop', query: false, body: 'json', area: 'payroll' } as const satisfies Operation;
const postStaffAdvancesRecordOp = { method: 'POST', path: '/staff/advances/record', query: false, body: 'json', area: 'payroll' } as const satisfies Operation;
const patchStaffAdvancesByAdvanceIdReviewOp = { method: 'PATCH', path: '/staff/advances/{advanceId}/review', query: false, body: 'json', area: 'payroll' } as const satisfies Operation;
const getStaffAttendanceOp = { method: 'GET', path: '/staff/attendance', query: true, body: 'none', area: 'attendance' } as const satisfies Operation;
const postStaffAttendanceOp = { method: 'POST', path: '/staff/attendance', query: false, body: 'json', area: 'attendance' } as const satisfies Operation;
const postStaffAttendancePunchOp = { method: 'POST', path: '/staff/attendance/punch', query: false, body: 'json', area: 'team-board' } as const satisfies Operation;
const getStaffAttendanceSettingsOp = { method: 'GET', path: '/staff/attendance/settings', query: true, body: 'none', area: 'attendance' } as const satisfies Operation;
const putStaffAttendanceSettingsOp = { method: 'PUT', path: '/staff/attendance/settings', query: false, body: 'json', area: 'attendance' } as const satisfies Operation;
const getStaffAttendanceSettingsBranchesOp = { method: 'GET', path: '/staff/attendance/settings/branches', query: false, body: 'none', area: 'attendance' } as const satisfies Operation;
const deleteStaffAttendanceSettingsBranchesByBranchIdOp = { method: 'DELETE', path: '/staff/attendance/settings/branches/{branchId}', query: false, body: 'none', area: 'attendance' } as const satisfies Operation;
const getStaffAttendanceSummaryOp = { method: 'GET', path: '/staff/attendance/summary', query: true, body: 'none', area: 'attendance' } as const satisfies Operation;
const patchStaffAttendanceByRecordIdOp = { method: 'PATCH', path: '/staff/attendance/{recordId}', query: false, body: 'json', area: 'attendance' } as const satisfies Operation;
const patchStaffAttendanceByRecordIdCoverOp = { method: 'PATCH', path: '/staff/attendance/{recordId}/cover', query: false, body: 'json', area: 'requests' } as const satisfies Operation;
const patchStaffAttendanceByRecordIdOvertimeOp = { method: 'PATCH', path: '/staff/attendance/{recordId}/overtime', query: false, body: 'json', area: 'requests' } as const satisfies Operation;
const getStaffDepartmentsOp = { method: 'GET', path: '/staff/departments', query: false, body: 'none', area: 'employees' } as const satisfies Operation;
const postStaffDepartmentsOp = { method: 'POST', path: '/staff/departments', query: false, body: 'json', area: 'employees' } as const satisfies Operation;
const deleteStaffDepartmentsByDepartmentIdOp = { method: 'DELETE', path: '/staff/departments/{departmentId}', query: false, body: 'none', area: 'employees' } as const satisfies Operation;
const getStaffDisciplineReportOp = { method: 'GET', path: '/staff/discipline-report', query: true, body: 'none', area: 'staff-reports' } as const satisfies Operation;
const getStaffEmployeesOp = { method: 'GET', path: '/staff/employees', query: true, body: 'none', area: 'employees' } as const satisfies Operation;
const postStaffEmployeesOp = { method: 'POST', path: '/staff/employees', query: false, body: 'json', area: 'employees' } as const satisfies Operation;
const getStaffEmployeesLinkableOp = { method: 'GET', path: '/staff/employees/linkable', query: false, body: 'none', area: 'employees' } as const satisfies Operation;
const putStaffEmployeesByEmployeeIdOp = { method: 'PUT', path: '/staff/employees/{employeeId}', query: false, body: 'json', area: 'employees' } as const satisfies Operation;
const deleteStaffEmployeesByEmployeeIdOp = { method: 'DELETE', path: '/staff/employees/{employeeId}', query: false, body: 'none', area: 'employees' } as const satisfies Operation;
const deleteStaffEmployeesByEmployeeIdDeviceOp = { method: 'DELETE', path: '/staff/employees/{employeeId}/device', query: false, body: 'none', area: 'employees' } as const satisfies Operation;
const putStaffEmployeesByEmployeeIdPreferencesOp = { method: 'PUT', path: '/staff/employees/{employeeId}/preferences', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const getStaffEmployeesByEmployeeIdPreferencesLogOp = { method: 'GET', path: '/staff/employees/{employeeId}/preferences/log', query: false, body: 'none', area: 'schedule' } as const satisfies Operation;
const getStaffExpenseAdvancesOp = { method: 'GET', path: '/staff/expense-advances', query: true, body: 'none', area: 'payroll' } as const satisfies Operation;
const postStaffExpenseAdvancesOp = { method: 'POST', path: '/staff/expense-advances', query: false, body: 'json', area: 'payroll' } as const satisfies Operation;
const patchStaffExpenseAdvancesByAdvanceIdOp = { method: 'PATCH', path: '/staff/expense-advances/{advanceId}', query: false, body: 'json', area: 'payroll' } as const satisfies Operation;
const deleteStaffExpenseAdvancesByAdvanceIdOp = { method: 'DELETE', path: '/staff/expense-advances/{advanceId}', query: true, body: 'none', area: 'payroll' } as const satisfies Operation;
const getStaffFlagsOp = { method: 'GET', path: '/staff/flags', query: true, body: 'none', area: 'team-board' } as const satisfies Operation;
const patchStaffFlagsByFlagIdOp = { method: 'PATCH', path: '/staff/flags/{flagId}', query: false, body: 'json', area: 'team-board' } as const satisfies Operation;
const putStaffHolidaysByDateOp = { method: 'PUT', path: '/staff/holidays/{date}', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const getStaffOpenShiftsOp = { method: 'GET', path: '/staff/open-shifts', query: true, body: 'none', area: 'schedule' } as const satisfies Operation;
const postStaffOpenShiftsOp = { method: 'POST', path: '/staff/open-shifts', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const postStaffOpenShiftsByOpenShiftIdCancelOp = { method: 'POST', path: '/staff/open-shifts/{openShiftId}/cancel', query: false, body: 'none', area: 'schedule' } as const satisfies Operation;
const patchStaffOpenShiftsByOpenShiftIdDecisionOp = { method: 'PATCH', path: '/staff/open-shifts/{openShiftId}/decision', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const getStaffPayrollAdvancesOp = { method: 'GET', path: '/staff/payroll/advances', query: true, body: 'none', area: 'payroll' } as const satisfies Operation;
const deleteStaffPayrollBonusesByBonusIdOp = { method: 'DELETE', path: '/staff/payroll/bonuses/{bonusId}', query: false, body: 'none', area: 'payroll' } as const satisfies Operation;
const getStaffPayrollCurrentOp = { method: 'GET', path: '/staff/payroll/current', query: false, body: 'none', area: 'payroll' } as const satisfies Operation;
const deleteStaffPayrollDeductionsByDeductionIdOp = { method: 'DELETE', path: '/staff/payroll/deductions/{deductionId}', query: false, body: 'none', area: 'payroll' } as const satisfies Operation;
const patchStaffPayrollDeductionsByDeductionIdOverrideOp = { method: 'PATCH', path: '/staff/payroll/deductions/{deductionId}/override', query: false, body: 'json', area: 'payroll' } as const satisfies Operation;
const patchStaffPayrollDeductionsByDeductionIdUnwaiveOp = { method: 'PATCH', path: '/staff/payroll/deductions/{deductionId}/unwaive', query: false, body: 'json', area: 'payroll' } as const satisfies Operation;
const patchStaffPayrollDeductionsByDeductionIdWaiveOp = { method: 'PATCH', path: '/staff/payroll/deductions/{deductionId}/waive', query: false, body: 'json', area: 'payroll' } as const satisfies Operation;
const getStaffPayrollPeriodsByPeriodIdExportCsvOp = { method: 'GET', path: '/staff/payroll/periods/{periodId}/export.csv', query: true, body: 'none', area: 'payroll' } as const satisfies Operation;
const postStaffPayrollPeriodsByPeriodIdGenerateOp = { method: 'POST', path: '/staff/payroll/periods/{periodId}/generate', query: false, body: 'none', area: 'payroll' } as const satisfies Operation;
const getStaffPayrollPeriodsByPeriodIdPayslipsOp = { method: 'GET', path: '/staff/payroll/periods/{periodId}/payslips', query: false, body: 'none', area: 'payroll' } as const satisfies Operation;
const patchStaffPayrollPeriodsByPeriodIdPayslipsByEmployeeIdPaidOp = { method: 'PATCH', path: '/staff/payroll/periods/{periodId}/payslips/{employeeId}/paid', query: false, body: 'json', area: 'payroll' } as const satisfies Operation;
const getStaffPayrollPeriodsByPeriodIdPreviewOp = { method: 'GET', path: '/staff/payroll/periods/{periodId}/preview', query: false, body: 'none', area: 'payroll' } as const satisfies Operation;
const patchStaffPayrollPeriodsByPeriodIdStatusOp = { method: 'PATCH', path: '/staff/payroll/periods/{periodId}/status', query: false, body: 'json', area: 'payroll' } as const satisfies Operation;
const getStaffReportsAdvancesOp = { method: 'GET', path: '/staff/reports/advances', query: true, body: 'none', area: 'staff-reports' } as const satisfies Operation;
const getStaffReportsLabourVsSalesOp = { method: 'GET', path: '/staff/reports/labour-vs-sales', query: true, body: 'none', area: 'staff-reports' } as const satisfies Operation;
const getStaffReportsPayrollHistoryOp = { method: 'GET', path: '/staff/reports/payroll-history', query: true, body: 'none', area: 'staff-reports' } as const satisfies Operation;
const getStaffRequestsOp = { method: 'GET', path: '/staff/requests', query: true, body: 'none', area: 'requests' } as const satisfies Operation;
const postStaffRequestsOp = { method: 'POST', path: '/staff/requests', query: false, body: 'json', area: 'requests' } as const satisfies Operation;
const patchStaffRequestsByRequestIdDecisionOp = { method: 'PATCH', path: '/staff/requests/{requestId}/decision', query: false, body: 'json', area: 'requests' } as const satisfies Operation;
const getStaffRosterOp = { method: 'GET', path: '/staff/roster', query: true, body: 'none', area: 'schedule' } as const satisfies Operation;
const getStaffRosterCoverageOp = { method: 'GET', path: '/staff/roster/coverage', query: true, body: 'none', area: 'schedule' } as const satisfies Operation;
const putStaffRosterCoverageOp = { method: 'PUT', path: '/staff/roster/coverage', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const getStaffRosterFairnessOp = { method: 'GET', path: '/staff/roster/fairness', query: true, body: 'none', area: 'schedule' } as const satisfies Operation;
const getStaffRosterFairnessAuditsOp = { method: 'GET', path: '/staff/roster/fairness/audits', query: false, body: 'none', area: 'schedule' } as const satisfies Operation;
const postStaffRosterPublishOp = { method: 'POST', path: '/staff/roster/publish', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const getStaffRosterSuggestionsOp = { method: 'GET', path: '/staff/roster/suggestions', query: true, body: 'none', area: 'schedule' } as const satisfies Operation;
const postStaffRosterSuggestionsDecideOp = { method: 'POST', path: '/staff/roster/suggestions/decide', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const getStaffSchedulesOp = { method: 'GET', path: '/staff/schedules', query: true, body: 'none', area: 'schedule' } as const satisfies Operation;
const postStaffSchedulesOp = { method: 'POST', path: '/staff/schedules', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const putStaffSchedulesDaysOp = { method: 'PUT', path: '/staff/schedules/days', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const deleteStaffSchedulesDaysOp = { method: 'DELETE', path: '/staff/schedules/days', query: true, body: 'none', area: 'schedule' } as const satisfies Operation;
const postStaffSchedulesDaysMoveOp = { method: 'POST', path: '/staff/schedules/days/move', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const putStaffSchedulesDaysTimesOp = { method: 'PUT', path: '/staff/schedules/days/times', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const deleteStaffSchedulesByScheduleIdOp = { method: 'DELETE', path: '/staff/schedules/{scheduleId}', query: false, body: 'none', area: 'schedule' } as const satisfies Operation;
const getStaffSwapsOp = { method: 'GET', path: '/staff/swaps', query: true, body: 'none', area: 'requests' } as const satisfies Operation;
const patchStaffSwapsBySwapIdDecisionOp = { method: 'PATCH', path: '/staff/swaps/{swapId}/decision', query: false, body: 'json', area: 'requests' } as const satisfies Operation;
const getStaffTeamPresenceOp = { method: 'GET', path: '/staff/team/presence', query: true, body: 'none', area: 'team-board' } as const satisfies Operation;
const getStaffWorkShiftsOp = { method: 'GET', path: '/staff/work-shifts', query: false, body: 'none', area: 'schedule' } as const satisfies Operation;
const postStaffWorkShiftsOp = { method: 'POST', path: '/staff/work-shifts', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const patchStaffWorkShiftsByShiftIdOp = { method: 'PATCH', path: '/staff/work-shifts/{shiftId}', query: false, body: 'json', area: 'schedule' } as const satisfies Operation;
const deleteStaffWorkShiftsByShiftIdOp = { method: 'DELETE', path: '/staff/work-shifts/{shiftId}', query: false, body: 'none', area: 'schedule' } as const satisfies Operation;
const getStocktakesBranchesByBranchIdOp = { method: 'GET', path: '/stocktakes/branches/{branchId}', query: false, body: 'none', area: 'stock-counts' } as const satisfies Operation;
const postStocktakesBranchesByBranchIdOp = { method: 'POST', path: '/stocktakes/branches/{branchId}', query: false, body: 'json', area: 'stock-counts' } as const satisfies Operation;
const getStocktakesByStocktakeIdOp = { method: 'GET', path: '/stocktakes/{stocktakeId}', query: false, body: 'none', area: 'stock-counts' } as const satisfies Operation;
const postStocktakesByStocktakeIdCancelOp = { method: 'POST', path: '/stocktakes/{stocktakeId}/cancel', query: false, body: 'none', area: 'stock-counts' } as const satisfies Operation;
const postStocktakesByStocktakeIdFinalizeOp = { method: 'POST', path: '/stocktakes/{stocktakeId}/finalize', query: false, body: 'none', area: 'stock-counts' } as const satisfies Operation;
const putStocktakesByStocktakeIdItemsOp = { method: 'PUT', path: '/stocktakes/{stocktakeId}/items', query: false, body: 'json', area: 'stock-counts' } as const satisfies Operation;
const getStocktakesByStocktakeIdVarianceReportOp = { method: 'GET', path: '/stocktakes/{stocktakeId}/variance-report', query: false, body: 'none', area: 'stock-counts' } as const satisfies Operation;
const getTillsBranchesByBranchIdOp = { method: 'GET', path: '/tills/branches/{branchId}', query: true, body: 'none', area: 'tills' } as const satisfies Operation;
const getTillsBranchesByBranchIdCurrentOp = { method: 'GET', path: '/tills/branches/{branchId}/current', query: true, body: 'none', area: 'tills' } as const satisfies Operation;
const getTillsBranchesByBranchIdOpenOp = { method: 'GET', path: '/tills/branches/{branchId}/open', query: false, body: 'none', area: 'tills' } as const satisfies Operation;
const postTillsBranchesByBranchIdOpenOp = { method: 'POST', path: '/tills/branches/{branchId}/open', query: false, body: 'json', area: 'tills' } as const satisfies Operation;
const getTillsBranchesByBranchIdOpenBillsNoticeOp = { method: 'GET', path: '/tills/branches/{branchId}/open-bills-notice', query: false, body: 'none', area: 'tills' } as const satisfies Operation;
const deleteTillsByTillIdOp = { method: 'DELETE', path: '/tills/{tillId}', query: false, body: 'none', area: 'tills' } as const satisfies Operation;
const postTillsByTillIdCashMovementsOp = { method: 'POST', path: '/tills/{tillId}/cash-movements', query: false, body: 'json', area: 'tills' } as const satisfies Operation;
const postTillsByTillIdCloseOp = { method: 'POST', path: '/tills/{tillId}/close', query: false, body: 'json', area: 'tills' } as const satisfies Operation;
const getTillsByTillIdClosePreviewOp = { method: 'GET', path: '/tills/{tillId}/close-preview', query: false, body: 'none', area: 'tills' } as const satisfies Operation;
const postTillsByTillIdForceCloseOp = { method: 'POST', path: '/tills/{tillId}/force-close', query: false, body: 'json', area: 'tills' } as const satisfies Operation;
const getTillsByTillIdReportOp = { method: 'GET', path: '/tills/{tillId}/report', query: false, body: 'none', area: 'tills' } as const satisfies Operation;
const getTillsByTillIdSpotViewsOp = { method: 'GET', path: '/tills/{tillId}/spot-views', query: false, body: 'none', area: 'tills' } as const satisfies Operation;
const getTimezonesOp = { method: 'GET', path: '/timezones', query: false, body: 'none', area: 'localisation' } as const satisfies Operation;
const postUploadsMenuItemsByItemIdOp = { method: 'POST', path: '/uploads/menu-items/{itemId}', query: false, body: 'form', area: 'menu-studio' } as const satisfies Operation;
const getUsersOp = { method: 'GET', path: '/users', query: true, body: 'none', area: 'access' } as const satisfies Operation;
const postUsersOp = { method: 'POST', path: '/users', query: false, body: 'json', area: 'access' } as const satisfies Operation;
const getUsersPinSuggestionOp = { method: 'GET', path: '/users/pin-suggestion', query: false, body: 'none', area: 'access' } as const satisfies Operation;
const patchUsersByUserIdOp = { method: 'PATCH', path: '/users/{userId}', query: false, body: 'json', area: 'access' } as const satisfies Operation;
const deleteUsersByUserIdOp = { method: 'DELETE', path: '/users/{userId}', query: false, body: 'none', area: 'access' } as const satisfies Operation;
const getUsersByUserIdBranchesOp = { method: 'GET', path: '/users/{userId}/branches', query: false, body: 'none', area: 'access' } as const satisfies Operation;
const postUsersByUserIdBranchesOp = { method: 'POST', path: '/users/{userId}/branches', query: false, body: 'json', area: 'access' } as const satisfies Operation;
const deleteUsersByUserIdBranchesByBranchIdOp = { method: 'DELETE', path: '/users/{userId}/branches/{branchId}', query: false, body: 'none', area: 'access' } as const satisfies Operation;
const postWhatsappLogoutOp = { method: 'POST', path: '/whatsapp/logout', query: false, body: 'none', area: 'integrations' } as const satisfies Operation;
const postWhatsappPairOp = { method: 'POST', path: '/whatsapp/pair', query: false, body: 'none', area: 'integrations' } as const satisfies Operation;
const postWhatsappPauseOp = { method: 'POST', path: '/whatsapp/pause', query: false, body: 'json', area: 'integrations' } as const satisfies Operation;
const getWhatsappStatusOp = { method: 'GET', path: '/whatsapp/status', query: false, body: 'none', area: 'integrations' } as const satisfies Operation;

export const operations = {
  getAddonItems: getAddonItemsOp,
  getAddonItemsCatalog: getAddonItemsCatalogOp,
  postAiChatStream: postAiChatStreamOp,
  getAiConversations: getAiConversationsOp,
  getAiConversationsByConversationId: getAiConversationsByConversationIdOp,
  patchAiConversationsByConversationId: patchAiConversationsByConversationIdOp,
  deleteAiConversationsByConversationId: deleteAiConversationsByConversationIdOp,
  getAssetsJobsByJobId: getAssetsJobsByJobIdOp,
  postAuthLogin: postAuthLoginOp,
  getAuthMe: getAuthMeOp,
  getAuthzExplain: getAuthzExplainOp,
  getAuthzFlags: getAuthzFlagsOp,
  postAuthzFlagsBulkReview: postAuthzFlagsBulkReviewOp,
  postAuthzFlagsByFlagIdReview: postAuthzFlagsByFlagIdReviewOp,
  getAuthzMe: getAuthzMeOp,
  getAuthzPolicy: getAuthzPolicyOp,
  putAuthzPolicy: putAuthzPolicyOp,
  getAuthzRoles: getAuthzRolesOp,
  postAuthzRoles: postAuthzRolesOp,
  patchAuthzRolesByRoleId: patchAuthzRolesByRoleIdOp,
  deleteAuthzRolesByRoleId: deleteAuthzRolesByRoleIdOp,
  putAuthzRolesByRoleIdGrants: putAuthzRolesByRoleIdGrantsOp,
  getAuthzUsersByUserId: getAuthzUsersByUserIdOp,
  putAuthzUsersByUserIdAssignments: putAuthzUsersByUserIdAssignmentsOp,
  putAuthzUsersByUserIdOverrides: putAuthzUsersByUserIdOverridesOp,
  getBookings: getBookingsOp,
  postBookings: postBookingsOp,
  getBookingsAvailability: getBookingsAvailabilityOp,
  getBookingsSettings: getBookingsSettingsOp,
  putBookingsSettings: putBookingsSettingsOp,
  patchBookingsByBookingId: patchBookingsByBookingIdOp,
  postBookingsByBookingIdCancel: postBookingsByBookingIdCancelOp,
  postBookingsByBookingIdComplete: postBookingsByBookingIdCompleteOp,
  postBookingsByBookingIdNoShow: postBookingsByBookingIdNoShowOp,
  postBookingsByBookingIdSeat: postBookingsByBookingIdSeatOp,
  getBranchAddonOverrides: getBranchAddonOverridesOp,
  getBranchMenuOverrides: getBranchMenuOverridesOp,
  getBranchPlan: getBranchPlanOp,
  putBranchPlan: putBranchPlanOp,
  getBranchPlanVersions: getBranchPlanVersionsOp,
  getBranches: getBranchesOp,
  postBranches: postBranchesOp,
  getBranchesByBranchId: getBranchesByBranchIdOp,
  patchBranchesByBranchId: patchBranchesByBranchIdOp,
  deleteBranchesByBranchId: deleteBranchesByBranchIdOp,
  getBranchesByBranchIdBookingQr: getBranchesByBranchIdBookingQrOp,
  getBranchesByBranchIdLoyaltyQr: getBranchesByBranchIdLoyaltyQrOp,
  getBranchesByBranchIdQr: getBranchesByBranchIdQrOp,
  getBranchesByBranchIdTables: getBranchesByBranchIdTablesOp,
  getBranchesByBranchIdTablesByTableIdQr: getBranchesByBranchIdTablesByTableIdQrOp,
  getCategories: getCategoriesOp,
  postCategories: postCategoriesOp,
  putCategoriesOrder: putCategoriesOrderOp,
  patchCategoriesByCategoryId: patchCategoriesByCategoryIdOp,
  deleteCategoriesByCategoryId: deleteCategoriesByCategoryIdOp,
  getCombos: getCombosOp,
  postCombos: postCombosOp,
  postCombosEconomics: postCombosEconomicsOp,
  getCombosByComboId: getCombosByComboIdOp,
  putCombosByComboId: putCombosByComboIdOp,
  getCostingAddonItems: getCostingAddonItemsOp,
  getCostingCatalog: getCostingCatalogOp,
  getCustomers: getCustomersOp,
  postCustomers: postCustomersOp,
  getCustomersByCustomerId: getCustomersByCustomerIdOp,
  patchCustomersByCustomerId: patchCustomersByCustomerIdOp,
  getCustomersByCustomerIdAddresses: getCustomersByCustomerIdAddressesOp,
  getCustomersByCustomerIdBookings: getCustomersByCustomerIdBookingsOp,
  postCustomersByCustomerIdErase: postCustomersByCustomerIdEraseOp,
  postCustomersByCustomerIdMerge: postCustomersByCustomerIdMergeOp,
  getDeals: getDealsOp,
  postDeals: postDealsOp,
  putDealsByDealId: putDealsByDealIdOp,
  deleteDealsByDealId: deleteDealsByDealIdOp,
  putDealsByDealIdBranchesByBranchId: putDealsByDealIdBranchesByBranchIdOp,
  deleteDealsByDealIdBranchesByBranchId: deleteDealsByDealIdBranchesByBranchIdOp,
  getDeliveryOrdersByDeliveryOrderId: getDeliveryOrdersByDeliveryOrderIdOp,
  getDeliveryChannelAddonOverrides: getDeliveryChannelAddonOverridesOp,
  getDeliverySettings: getDeliverySettingsOp,
  putDeliverySettings: putDeliverySettingsOp,
  getDeliveryZones: getDeliveryZonesOp,
  postDeliveryZones: postDeliveryZonesOp,
  patchDeliveryZonesByZoneId: patchDeliveryZonesByZoneIdOp,
  deleteDeliveryZonesByZoneId: deleteDeliveryZonesByZoneIdOp,
  getDevices: getDevicesOp,
  getDevicesActivationCodes: getDevicesActivationCodesOp,
  postDevicesActivationCodes: postDevicesActivationCodesOp,
  postDevicesActivationCodesByCodeIdRevoke: postDevicesActivationCodesByCodeIdRevokeOp,
  getDevicesClientVersions: getDevicesClientVersionsOp,
  patchDevicesByDeviceId: patchDevicesByDeviceIdOp,
  getDiscounts: getDiscountsOp,
  postDiscounts: postDiscountsOp,
  patchDiscountsByDiscountId: patchDiscountsByDiscountIdOp,
  deleteDiscountsByDiscountId: deleteDiscountsByDiscountIdOp,
  putFloorLayout: putFloorLayoutOp,
  getFloorSections: getFloorSectionsOp,
  postFloorSections: postFloorSectionsOp,
  patchFloorSectionsBySectionId: patchFloorSectionsBySectionIdOp,
  deleteFloorSectionsBySectionId: deleteFloorSectionsBySectionIdOp,
  getFloorTables: getFloorTablesOp,
  postFloorTables: postFloorTablesOp,
  patchFloorTablesByTableId: patchFloorTablesByTableIdOp,
  deleteFloorTablesByTableId: deleteFloorTablesByTableIdOp,
  getFloorTablesByTableIdHistory: getFloorTablesByTableIdHistoryOp,
  getFloorTransfers: getFloorTransfersOp,
  postFloorTransfersByTransferIdCancel: postFloorTransfersByTransferIdCancelOp,
  postFloorTransfersByTransferIdFulfill: postFloorTransfersByTransferIdFulfillOp,
  getInsightsBranchesByBranchIdMarginWatch: getInsightsBranchesByBranchIdMarginWatchOp,
  getInsightsBranchesByBranchIdMenuMargin: getInsightsBranchesByBranchIdMenuMarginOp,
  getInsightsBranchesByBranchIdRepricing: getInsightsBranchesByBranchIdRepricingOp,
  getInsightsDecisions: getInsightsDecisionsOp,
  postInsightsDecisions: postInsightsDecisionsOp,
  getInsightsMarginTarget: getInsightsMarginTargetOp,
  putInsightsMarginTarget: putInsightsMarginTargetOp,
  getIntegrationsCredentials: getIntegrationsCredentialsOp,
  postIntegrationsCredentials: postIntegrationsCredentialsOp,
  deleteIntegrationsCredentialsByCredentialId: deleteIntegrationsCredentialsByCredentialIdOp,
  postIntegrationsCredentialsByCredentialIdRotate: postIntegrationsCredentialsByCredentialIdRotateOp,
  getInventoryBranchesByBranchIdMovements: getInventoryBranchesByBranchIdMovementsOp,
  getInventoryBranchesByBranchIdStock: getInventoryBranchesByBranchIdStockOp,
  putInventoryBranchesByBranchIdStockByIngredientIdPar: putInventoryBranchesByBranchIdStockByIngredientIdParOp,
  getInventoryBranchesByBranchIdTransfers: getInventoryBranchesByBranchIdTransfersOp,
  getInventoryBranchesByBranchIdWaste: getInventoryBranchesByBranchIdWasteOp,
  postInventoryBranchesByBranchIdWaste: postInventoryBranchesByBranchIdWasteOp,
  getInventoryOrgsByOrgIdCatalog: getInventoryOrgsByOrgIdCatalogOp,
  postInventoryOrgsByOrgIdCatalog: postInventoryOrgsByOrgIdCatalogOp,
  patchInventoryOrgsByOrgIdCatalogByIngredientId: patchInventoryOrgsByOrgIdCatalogByIngredientIdOp,
  getInventoryOrgsByOrgIdCategories: getInventoryOrgsByOrgIdCategoriesOp,
  postInventoryOrgsByOrgIdCategories: postInventoryOrgsByOrgIdCategoriesOp,
  patchInventoryOrgsByOrgIdCategoriesByCategoryId: patchInventoryOrgsByOrgIdCategoriesByCategoryIdOp,
  deleteInventoryOrgsByOrgIdCategoriesByCategoryId: deleteInventoryOrgsByOrgIdCategoriesByCategoryIdOp,
  getInventoryOrgsByOrgIdSettings: getInventoryOrgsByOrgIdSettingsOp,
  putInventoryOrgsByOrgIdSettings: putInventoryOrgsByOrgIdSettingsOp,
  getInventoryOrgsByOrgIdTransferDifferences: getInventoryOrgsByOrgIdTransferDifferencesOp,
  getInventoryOrgsByOrgIdTransferLocations: getInventoryOrgsByOrgIdTransferLocationsOp,
  postInventoryTransfers: postInventoryTransfersOp,
  patchInventoryTransfersByTransferId: patchInventoryTransfersByTransferIdOp,
  postInventoryTransfersByTransferIdAccept: postInventoryTransfersByTransferIdAcceptOp,
  postInventoryTransfersByTransferIdCancel: postInventoryTransfersByTransferIdCancelOp,
  postInventoryTransfersByTransferIdDecline: postInventoryTransfersByTransferIdDeclineOp,
  postInventoryTransfersByTransferIdDispatch: postInventoryTransfersByTransferIdDispatchOp,
  postInventoryTransfersByTransferIdReceive: postInventoryTransfersByTransferIdReceiveOp,
  getInventoryWarehousesByWarehouseIdReplenishment: getInventoryWarehousesByWarehouseIdReplenishmentOp,
  getKitchenRoutes: getKitchenRoutesOp,
  putKitchenRoutesCategory: putKitchenRoutesCategoryOp,
  deleteKitchenRoutesCategory: deleteKitchenRoutesCategoryOp,
  putKitchenRoutesItem: putKitchenRoutesItemOp,
  deleteKitchenRoutesItem: deleteKitchenRoutesItemOp,
  getKitchenRoutingMode: getKitchenRoutingModeOp,
  putKitchenRoutingMode: putKitchenRoutingModeOp,
  getKitchenStations: getKitchenStationsOp,
  postKitchenStations: postKitchenStationsOp,
  patchKitchenStationsByStationId: patchKitchenStationsByStationIdOp,
  deleteKitchenStationsByStationId: deleteKitchenStationsByStationIdOp,
  postLoyaltyAdjust: postLoyaltyAdjustOp,
  getLoyaltyAnalytics: getLoyaltyAnalyticsOp,
  getLoyaltyBehavior: getLoyaltyBehaviorOp,
  postLoyaltyBirthdayPreview: postLoyaltyBirthdayPreviewOp,
  getLoyaltyCampaignEffectiveness: getLoyaltyCampaignEffectivenessOp,
  getLoyaltyEarningItems: getLoyaltyEarningItemsOp,
  putLoyaltyEarningItems: putLoyaltyEarningItemsOp,
  getLoyaltyLiabilityTrend: getLoyaltyLiabilityTrendOp,
  getLoyaltyMembers: getLoyaltyMembersOp,
  getLoyaltyMembersByMemberId: getLoyaltyMembersByMemberIdOp,
  deleteLoyaltyMembersByMemberId: deleteLoyaltyMembersByMemberIdOp,
  getLoyaltyMembersByMemberIdGoogleObject: getLoyaltyMembersByMemberIdGoogleObjectOp,
  postLoyaltyMembersByMemberIdGoogleRefresh: postLoyaltyMembersByMemberIdGoogleRefreshOp,
  getLoyaltyRewardItems: getLoyaltyRewardItemsOp,
  putLoyaltyRewardItems: putLoyaltyRewardItemsOp,
  getLoyaltySettings: getLoyaltySettingsOp,
  putLoyaltySettings: putLoyaltySettingsOp,
  deleteLoyaltySettings: deleteLoyaltySettingsOp,
  getLoyaltyWalletStatus: getLoyaltyWalletStatusOp,
  putMenuItemSizesBySizeIdBase: putMenuItemSizesBySizeIdBaseOp,
  putMenuItemSizesBySizeIdRecipe: putMenuItemSizesBySizeIdRecipeOp,
  getMenuItems: getMenuItemsOp,
  postMenuItems: postMenuItemsOp,
  getMenuItemsByItemId: getMenuItemsByItemIdOp,
  patchMenuItemsByItemId: patchMenuItemsByItemIdOp,
  deleteMenuItemsByItemId: deleteMenuItemsByItemIdOp,
  postMenuItemsByItemIdDuplicate: postMenuItemsByItemIdDuplicateOp,
  putMenuItemsByItemIdMeal: putMenuItemsByItemIdMealOp,
  putMenuItemsByItemIdModifierGroups: putMenuItemsByItemIdModifierGroupsOp,
  putMenuItemsByItemIdOptions: putMenuItemsByItemIdOptionsOp,
  postMenuItemsByItemIdPreview: postMenuItemsByItemIdPreviewOp,
  getMenuItemsByItemIdRecipeLink: getMenuItemsByItemIdRecipeLinkOp,
  deleteMenuItemsByItemIdRecipeLink: deleteMenuItemsByItemIdRecipeLinkOp,
  putMenuItemsByItemIdSizes: putMenuItemsByItemIdSizesOp,
  getMenuItemsByItemIdStudio: getMenuItemsByItemIdStudioOp,
  putMenuPriceOverrides: putMenuPriceOverridesOp,
  deleteMenuPriceOverrides: deleteMenuPriceOverridesOp,
  postMetricsQuery: postMetricsQueryOp,
  getModifierGroups: getModifierGroupsOp,
  postModifierGroups: postModifierGroupsOp,
  patchModifierGroupsByGroupId: patchModifierGroupsByGroupIdOp,
  deleteModifierGroupsByGroupId: deleteModifierGroupsByGroupIdOp,
  postModifierGroupsByGroupIdOptions: postModifierGroupsByGroupIdOptionsOp,
  getModifierGroupsByGroupIdUsage: getModifierGroupsByGroupIdUsageOp,
  patchModifierOptionsByOptionId: patchModifierOptionsByOptionIdOp,
  deleteModifierOptionsByOptionId: deleteModifierOptionsByOptionIdOp,
  putModifierOptionsByOptionIdRecipe: putModifierOptionsByOptionIdRecipeOp,
  getOpenTickets: getOpenTicketsOp,
  getOrders: getOrdersOp,
  getOrdersExport: getOrdersExportOp,
  getOrdersByOrderId: getOrdersByOrderIdOp,
  postOrdersByOrderIdVoid: postOrdersByOrderIdVoidOp,
  getOrgs: getOrgsOp,
  postOrgs: postOrgsOp,
  postOrgsProvision: postOrgsProvisionOp,
  getOrgsTemplates: getOrgsTemplatesOp,
  getOrgsByOrgId: getOrgsByOrgIdOp,
  patchOrgsByOrgId: patchOrgsByOrgIdOp,
  deleteOrgsByOrgId: deleteOrgsByOrgIdOp,
  getOrgsByOrgIdBookingQr: getOrgsByOrgIdBookingQrOp,
  putOrgsByOrgIdCardImage: putOrgsByOrgIdCardImageOp,
  getOrgsByOrgIdLinksPage: getOrgsByOrgIdLinksPageOp,
  putOrgsByOrgIdLinksPage: putOrgsByOrgIdLinksPageOp,
  getOrgsByOrgIdLinksQr: getOrgsByOrgIdLinksQrOp,
  putOrgsByOrgIdLogo: putOrgsByOrgIdLogoOp,
  getOrgsByOrgIdLoyaltyQr: getOrgsByOrgIdLoyaltyQrOp,
  getOrgsByOrgIdOnboarding: getOrgsByOrgIdOnboardingOp,
  postOrgsByOrgIdOnboardingComplete: postOrgsByOrgIdOnboardingCompleteOp,
  getOrgsByOrgIdQr: getOrgsByOrgIdQrOp,
  getPackagingRules: getPackagingRulesOp,
  postPackagingRules: postPackagingRulesOp,
  postPackagingRulesApply: postPackagingRulesApplyOp,
  patchPackagingRulesByRuleId: patchPackagingRulesByRuleIdOp,
  deletePackagingRulesByRuleId: deletePackagingRulesByRuleIdOp,
  getPaymentMethods: getPaymentMethodsOp,
  postPaymentMethods: postPaymentMethodsOp,
  getPaymentMethodsAvailability: getPaymentMethodsAvailabilityOp,
  putPaymentMethodsAvailabilityBranchesByBranchId: putPaymentMethodsAvailabilityBranchesByBranchIdOp,
  putPaymentMethodsAvailabilityDevicesByDeviceId: putPaymentMethodsAvailabilityDevicesByDeviceIdOp,
  putPaymentMethodsAvailabilityUsersByUserId: putPaymentMethodsAvailabilityUsersByUserIdOp,
  putPaymentMethodsByMethodId: putPaymentMethodsByMethodIdOp,
  postPaymentMethodsByMethodIdActivate: postPaymentMethodsByMethodIdActivateOp,
  postPaymentMethodsByMethodIdDeactivate: postPaymentMethodsByMethodIdDeactivateOp,
  getPublicOrgsBrand: getPublicOrgsBrandOp,
  getPublicOrgsLinks: getPublicOrgsLinksOp,
  postPublicSignup: postPublicSignupOp,
  postPublicSignupOtp: postPublicSignupOtpOp,
  postPublicSignupVerify: postPublicSignupVerifyOp,
  getPurchasingBranchesByBranchIdOrders: getPurchasingBranchesByBranchIdOrdersOp,
  postPurchasingBranchesByBranchIdOrders: postPurchasingBranchesByBranchIdOrdersOp,
  getPurchasingBranchesByBranchIdReorderSuggestions: getPurchasingBranchesByBranchIdReorderSuggestionsOp,
  getPurchasingOrdersByOrderId: getPurchasingOrdersByOrderIdOp,
  postPurchasingOrdersByOrderIdCancel: postPurchasingOrdersByOrderIdCancelOp,
  getPurchasingOrdersByOrderIdReceipts: getPurchasingOrdersByOrderIdReceiptsOp,
  postPurchasingOrdersByOrderIdReceive: postPurchasingOrdersByOrderIdReceiveOp,
  postPurchasingOrdersByOrderIdSubmit: postPurchasingOrdersByOrderIdSubmitOp,
  getPurchasingOrgsByOrgIdOrders: getPurchasingOrgsByOrgIdOrdersOp,
  getPurchasingOrgsByOrgIdSuppliers: getPurchasingOrgsByOrgIdSuppliersOp,
  postPurchasingOrgsByOrgIdSuppliers: postPurchasingOrgsByOrgIdSuppliersOp,
  patchPurchasingSuppliersBySupplierId: patchPurchasingSuppliersBySupplierIdOp,
  deletePurchasingSuppliersBySupplierId: deletePurchasingSuppliersBySupplierIdOp,
  getRealtimeStream: getRealtimeStreamOp,
  getRecipeBases: getRecipeBasesOp,
  postRecipeBases: postRecipeBasesOp,
  patchRecipeBasesByBaseId: patchRecipeBasesByBaseIdOp,
  deleteRecipeBasesByBaseId: deleteRecipeBasesByBaseIdOp,
  putRecipeBasesByBaseIdLines: putRecipeBasesByBaseIdLinesOp,
  getRecipeBasesByBaseIdUsage: getRecipeBasesByBaseIdUsageOp,
  getRecipesAddonsByAddonId: getRecipesAddonsByAddonIdOp,
  getRecipesStepPresets: getRecipesStepPresetsOp,
  putRecipesStepsByStepId: putRecipesStepsByStepIdOp,
  getReportsBranchesByBranchIdAddons: getReportsBranchesByBranchIdAddonsOp,
  getReportsBranchesByBranchIdChannelBreakdown: getReportsBranchesByBranchIdChannelBreakdownOp,
  getReportsBranchesByBranchIdConsumption: getReportsBranchesByBranchIdConsumptionOp,
  getReportsBranchesByBranchIdDeliverySales: getReportsBranchesByBranchIdDeliverySalesOp,
  getReportsBranchesByBranchIdInventoryValuation: getReportsBranchesByBranchIdInventoryValuationOp,
  getReportsBranchesByBranchIdItemsCombined: getReportsBranchesByBranchIdItemsCombinedOp,
  getReportsBranchesByBranchIdLowStock: getReportsBranchesByBranchIdLowStockOp,
  getReportsBranchesByBranchIdMaterialCostTrend: getReportsBranchesByBranchIdMaterialCostTrendOp,
  getReportsBranchesByBranchIdPoLeadTime: getReportsBranchesByBranchIdPoLeadTimeOp,
  getReportsBranchesByBranchIdSales: getReportsBranchesByBranchIdSalesOp,
  getReportsBranchesByBranchIdSalesPeakDays: getReportsBranchesByBranchIdSalesPeakDaysOp,
  getReportsBranchesByBranchIdSalesPeakHours: getReportsBranchesByBranchIdSalesPeakHoursOp,
  getReportsBranchesByBranchIdSalesTimeseries: getReportsBranchesByBranchIdSalesTimeseriesOp,
  getReportsBranchesByBranchIdShrinkage: getReportsBranchesByBranchIdShrinkageOp,
  getReportsBranchesByBranchIdSupplierSpend: getReportsBranchesByBranchIdSupplierSpendOp,
  getReportsBranchesByBranchIdTellers: getReportsBranchesByBranchIdTellersOp,
  getReportsBranchesByBranchIdTills: getReportsBranchesByBranchIdTillsOp,
  getReportsBranchesByBranchIdWaiters: getReportsBranchesByBranchIdWaitersOp,
  getReportsBranchesByBranchIdWasteReport: getReportsBranchesByBranchIdWasteReportOp,
  getReportsBundles: getReportsBundlesOp,
  getReportsBundlesCombosByComboIdMix: getReportsBundlesCombosByComboIdMixOp,
  getReportsOrgsByOrgIdAttendanceCorrectionsAudit: getReportsOrgsByOrgIdAttendanceCorrectionsAuditOp,
  getReportsOrgsByOrgIdComparison: getReportsOrgsByOrgIdComparisonOp,
  getReportsOrgsByOrgIdConsumption: getReportsOrgsByOrgIdConsumptionOp,
  getReportsOrgsByOrgIdDeductionOverridesAudit: getReportsOrgsByOrgIdDeductionOverridesAuditOp,
  getReportsOrgsByOrgIdDiscountsAudit: getReportsOrgsByOrgIdDiscountsAuditOp,
  getReportsOrgsByOrgIdInventoryValuation: getReportsOrgsByOrgIdInventoryValuationOp,
  getReportsOrgsByOrgIdLowStock: getReportsOrgsByOrgIdLowStockOp,
  getReportsOrgsByOrgIdLoyaltyAdjustmentsAudit: getReportsOrgsByOrgIdLoyaltyAdjustmentsAuditOp,
  getReportsOrgsByOrgIdManualDeductionsAudit: getReportsOrgsByOrgIdManualDeductionsAuditOp,
  getReportsOrgsByOrgIdMaterialCostTrend: getReportsOrgsByOrgIdMaterialCostTrendOp,
  getReportsOrgsByOrgIdPoLeadTime: getReportsOrgsByOrgIdPoLeadTimeOp,
  getReportsOrgsByOrgIdPriceOverrides: getReportsOrgsByOrgIdPriceOverridesOp,
  getReportsOrgsByOrgIdRefundsAudit: getReportsOrgsByOrgIdRefundsAuditOp,
  getReportsOrgsByOrgIdShrinkage: getReportsOrgsByOrgIdShrinkageOp,
  getReportsOrgsByOrgIdSupplierSpend: getReportsOrgsByOrgIdSupplierSpendOp,
  getReportsOrgsByOrgIdTax: getReportsOrgsByOrgIdTaxOp,
  getReportsOrgsByOrgIdVoidsAudit: getReportsOrgsByOrgIdVoidsAuditOp,
  getReportsOrgsByOrgIdWaiversAudit: getReportsOrgsByOrgIdWaiversAuditOp,
  getReportsOrgsByOrgIdWasteReport: getReportsOrgsByOrgIdWasteReportOp,
  getReportsTillsByTillIdDeductions: getReportsTillsByTillIdDeductionsOp,
  getReportsTillsByTillIdSummary: getReportsTillsByTillIdSummaryOp,
  getSettingsCombos: getSettingsCombosOp,
  putSettingsCombos: putSettingsCombosOp,
  putSettingsCombosBranchesByBranchId: putSettingsCombosBranchesByBranchIdOp,
  deleteSettingsCombosBranchesByBranchId: deleteSettingsCombosBranchesByBranchIdOp,
  getStaffPoolDrinks: getStaffPoolDrinksOp,
  getStaffPoolDrinksSummary: getStaffPoolDrinksSummaryOp,
  getStaffPoolSettings: getStaffPoolSettingsOp,
  putStaffPoolSettings: putStaffPoolSettingsOp,
  deleteStaffPoolSettings: deleteStaffPoolSettingsOp,
  getStaffPoolToday: getStaffPoolTodayOp,
  getStaffAdjustments: getStaffAdjustmentsOp,
  postStaffAdjustments: postStaffAdjustmentsOp,
  patchStaffAdjustmentsByKindByIdDecision: patchStaffAdjustmentsByKindByIdDecisionOp,
  postStaffAdjustmentsByKindByIdStop: postStaffAdjustmentsByKindByIdStopOp,
  postStaffAdvancesRecord: postStaffAdvancesRecordOp,
  patchStaffAdvancesByAdvanceIdReview: patchStaffAdvancesByAdvanceIdReviewOp,
  getStaffAttendance: getStaffAttendanceOp,
  postStaffAttendance: postStaffAttendanceOp,
  postStaffAttendancePunch: postStaffAttendancePunchOp,
  getStaffAttendanceSettings: getStaffAttendanceSettingsOp,
  putStaffAttendanceSettings: putStaffAttendanceSettingsOp,
  getStaffAttendanceSettingsBranches: getStaffAttendanceSettingsBranchesOp,
  deleteStaffAttendanceSettingsBranchesByBranchId: deleteStaffAttendanceSettingsBranchesByBranchIdOp,
  getStaffAttendanceSummary: getStaffAttendanceSummaryOp,
  patchStaffAttendanceByRecordId: patchStaffAttendanceByRecordIdOp,
  patchStaffAttendanceByRecordIdCover: patchStaffAttendanceByRecordIdCoverOp,
  patchStaffAttendanceByRecordIdOvertime: patchStaffAttendanceByRecordIdOvertimeOp,
  getStaffDepartments: getStaffDepartmentsOp,
  postStaffDepartments: postStaffDepartmentsOp,
  deleteStaffDepartmentsByDepartmentId: deleteStaffDepartmentsByDepartmentIdOp,
  getStaffDisciplineReport: getStaffDisciplineReportOp,
  getStaffEmployees: getStaffEmployeesOp,
  postStaffEmployees: postStaffEmployeesOp,
  getStaffEmployeesLinkable: getStaffEmployeesLinkableOp,
  putStaffEmployeesByEmployeeId: putStaffEmployeesByEmployeeIdOp,
  deleteStaffEmployeesByEmployeeId: deleteStaffEmployeesByEmployeeIdOp,
  deleteStaffEmployeesByEmployeeIdDevice: deleteStaffEmployeesByEmployeeIdDeviceOp,
  putStaffEmployeesByEmployeeIdPreferences: putStaffEmployeesByEmployeeIdPreferencesOp,
  getStaffEmployeesByEmployeeIdPreferencesLog: getStaffEmployeesByEmployeeIdPreferencesLogOp,
  getStaffExpenseAdvances: getStaffExpenseAdvancesOp,
  postStaffExpenseAdvances: postStaffExpenseAdvancesOp,
  patchStaffExpenseAdvancesByAdvanceId: patchStaffExpenseAdvancesByAdvanceIdOp,
  deleteStaffExpenseAdvancesByAdvanceId: deleteStaffExpenseAdvancesByAdvanceIdOp,
  getStaffFlags: getStaffFlagsOp,
  patchStaffFlagsByFlagId: patchStaffFlagsByFlagIdOp,
  putStaffHolidaysByDate: putStaffHolidaysByDateOp,
  getStaffOpenShifts: getStaffOpenShiftsOp,
  postStaffOpenShifts: postStaffOpenShiftsOp,
  postStaffOpenShiftsByOpenShiftIdCancel: postStaffOpenShiftsByOpenShiftIdCancelOp,
  patchStaffOpenShiftsByOpenShiftIdDecision: patchStaffOpenShiftsByOpenShiftIdDecisionOp,
  getStaffPayrollAdvances: getStaffPayrollAdvancesOp,
  deleteStaffPayrollBonusesByBonusId: deleteStaffPayrollBonusesByBonusIdOp,
  getStaffPayrollCurrent: getStaffPayrollCurrentOp,
  deleteStaffPayrollDeductionsByDeductionId: deleteStaffPayrollDeductionsByDeductionIdOp,
  patchStaffPayrollDeductionsByDeductionIdOverride: patchStaffPayrollDeductionsByDeductionIdOverrideOp,
  patchStaffPayrollDeductionsByDeductionIdUnwaive: patchStaffPayrollDeductionsByDeductionIdUnwaiveOp,
  patchStaffPayrollDeductionsByDeductionIdWaive: patchStaffPayrollDeductionsByDeductionIdWaiveOp,
  getStaffPayrollPeriodsByPeriodIdExportCsv: getStaffPayrollPeriodsByPeriodIdExportCsvOp,
  postStaffPayrollPeriodsByPeriodIdGenerate: postStaffPayrollPeriodsByPeriodIdGenerateOp,
  getStaffPayrollPeriodsByPeriodIdPayslips: getStaffPayrollPeriodsByPeriodIdPayslipsOp,
  patchStaffPayrollPeriodsByPeriodIdPayslipsByEmployeeIdPaid: patchStaffPayrollPeriodsByPeriodIdPayslipsByEmployeeIdPaidOp,
  getStaffPayrollPeriodsByPeriodIdPreview: getStaffPayrollPeriodsByPeriodIdPreviewOp,
  patchStaffPayrollPeriodsByPeriodIdStatus: patchStaffPayrollPeriodsByPeriodIdStatusOp,
  getStaffReportsAdvances: getStaffReportsAdvancesOp,
  getStaffReportsLabourVsSales: getStaffReportsLabourVsSalesOp,
  getStaffReportsPayrollHistory: getStaffReportsPayrollHistoryOp,
  getStaffRequests: getStaffRequestsOp,
  postStaffRequests: postStaffRequestsOp,
  patchStaffRequestsByRequestIdDecision: patchStaffRequestsByRequestIdDecisionOp,
  getStaffRoster: getStaffRosterOp,
  getStaffRosterCoverage: getStaffRosterCoverageOp,
  putStaffRosterCoverage: putStaffRosterCoverageOp,
  getStaffRosterFairness: getStaffRosterFairnessOp,
  getStaffRosterFairnessAudits: getStaffRosterFairnessAuditsOp,
  postStaffRosterPublish: postStaffRosterPublishOp,
  getStaffRosterSuggestions: getStaffRosterSuggestionsOp,
  postStaffRosterSuggestionsDecide: postStaffRosterSuggestionsDecideOp,
  getStaffSchedules: getStaffSchedulesOp,
  postStaffSchedules: postStaffSchedulesOp,
  putStaffSchedulesDays: putStaffSchedulesDaysOp,
  deleteStaffSchedulesDays: deleteStaffSchedulesDaysOp,
  postStaffSchedulesDaysMove: postStaffSchedulesDaysMoveOp,
  putStaffSchedulesDaysTimes: putStaffSchedulesDaysTimesOp,
  deleteStaffSchedulesByScheduleId: deleteStaffSchedulesByScheduleIdOp,
  getStaffSwaps: getStaffSwapsOp,
  patchStaffSwapsBySwapIdDecision: patchStaffSwapsBySwapIdDecisionOp,
  getStaffTeamPresence: getStaffTeamPresenceOp,
  getStaffWorkShifts: getStaffWorkShiftsOp,
  postStaffWorkShifts: postStaffWorkShiftsOp,
  patchStaffWorkShiftsByShiftId: patchStaffWorkShiftsByShiftIdOp,
  deleteStaffWorkShiftsByShiftId: deleteStaffWorkShiftsByShiftIdOp,
  getStocktakesBranchesByBranchId: getStocktakesBranchesByBranchIdOp,
  postStocktakesBranchesByBranchId: postStocktakesBranchesByBranchIdOp,
  getStocktakesByStocktakeId: getStocktakesByStocktakeIdOp,
  postStocktakesByStocktakeIdCancel: postStocktakesByStocktakeIdCancelOp,
  postStocktakesByStocktakeIdFinalize: postStocktakesByStocktakeIdFinalizeOp,
  putStocktakesByStocktakeIdItems: putStocktakesByStocktakeIdItemsOp,
  getStocktakesByStocktakeIdVarianceReport: getStocktakesByStocktakeIdVarianceReportOp,
  getTillsBranchesByBranchId: getTillsBranchesByBranchIdOp,
  getTillsBranchesByBranchIdCurrent: getTillsBranchesByBranchIdCurrentOp,
  getTillsBranchesByBranchIdOpen: getTillsBranchesByBranchIdOpenOp,
  postTillsBranchesByBranchIdOpen: postTillsBranchesByBranchIdOpenOp,
  getTillsBranchesByBranchIdOpenBillsNotice: getTillsBranchesByBranchIdOpenBillsNoticeOp,
  deleteTillsByTillId: deleteTillsByTillIdOp,
  postTillsByTillIdCashMovements: postTillsByTillIdCashMovementsOp,
  postTillsByTillIdClose: postTillsByTillIdCloseOp,
  getTillsByTillIdClosePreview: getTillsByTillIdClosePreviewOp,
  postTillsByTillIdForceClose: postTillsByTillIdForceCloseOp,
  getTillsByTillIdReport: getTillsByTillIdReportOp,
  getTillsByTillIdSpotViews: getTillsByTillIdSpotViewsOp,
  getTimezones: getTimezonesOp,
  postUploadsMenuItemsByItemId: postUploadsMenuItemsByItemIdOp,
  getUsers: getUsersOp,
  postUsers: postUsersOp,
  getUsersPinSuggestion: getUsersPinSuggestionOp,
  patchUsersByUserId: patchUsersByUserIdOp,
  deleteUsersByUserId: deleteUsersByUserIdOp,
  getUsersByUserIdBranches: getUsersByUserIdBranchesOp,
  postUsersByUserIdBranches: postUsersByUserIdBranchesOp,
  deleteUsersByUserIdBranchesByBranchId: deleteUsersByUserIdBranchesByBranchIdOp,
  postWhatsappLogout: postWhatsappLogoutOp,
  postWhatsappPair: postWhatsappPairOp,
  postWhatsappPause: postWhatsappPauseOp,
  getWhatsappStatus: getWhatsappStatusOp,
} as const satisfies Record<string, Operation>;

export const getAddonItems = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getAddonItemsOp, [], params, undefined, signal);
export const getAddonItemsKey = (params?: QueryParams) => cacheKey(getAddonItemsOp, [], params);
export const getAddonItemsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getAddonItemsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAddonItems<T>(params, signal),
});
export const getAddonItemsCatalog = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getAddonItemsCatalogOp, [], params, undefined, signal);
export const getAddonItemsCatalogKey = (params?: QueryParams) => cacheKey(getAddonItemsCatalogOp, [], params);
export const getAddonItemsCatalogQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getAddonItemsCatalogKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAddonItemsCatalog<T>(params, signal),
});
export const getAiConversations = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getAiConversationsOp, [], undefined, undefined, signal);
export const getAiConversationsKey = () => cacheKey(getAiConversationsOp, [], undefined);
export const getAiConversationsQuery = <T = unknown>() => ({
  queryKey: getAiConversationsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAiConversations<T>(signal),
});
export const getAiConversationsByConversationId = <T = unknown>(conversationId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getAiConversationsByConversationIdOp, [conversationId], undefined, undefined, signal);
export const getAiConversationsByConversationIdKey = (conversationId: PathArg) => cacheKey(getAiConversationsByConversationIdOp, [conversationId], undefined);
export const getAiConversationsByConversationIdQuery = <T = unknown>(conversationId: PathArg) => ({
  queryKey: getAiConversationsByConversationIdKey(conversationId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAiConversationsByConversationId<T>(conversationId, signal),
});
export const patchAiConversationsByConversationId = <T = unknown>(conversationId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(patchAiConversationsByConversationIdOp, [conversationId], undefined, undefined, signal);
export const patchAiConversationsByConversationIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => patchAiConversationsByConversationId<T>(v.path[0]),
});
export const deleteAiConversationsByConversationId = <T = unknown>(conversationId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteAiConversationsByConversationIdOp, [conversationId], undefined, undefined, signal);
export const deleteAiConversationsByConversationIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteAiConversationsByConversationId<T>(v.path[0]),
});
export const getAssetsJobsByJobId = <T = unknown>(jobId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getAssetsJobsByJobIdOp, [jobId], undefined, undefined, signal);
export const getAssetsJobsByJobIdKey = (jobId: PathArg) => cacheKey(getAssetsJobsByJobIdOp, [jobId], undefined);
export const getAssetsJobsByJobIdQuery = <T = unknown>(jobId: PathArg) => ({
  queryKey: getAssetsJobsByJobIdKey(jobId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAssetsJobsByJobId<T>(jobId, signal),
});
export const postAuthLogin = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postAuthLoginOp, [], undefined, body, signal);
export const postAuthLoginMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postAuthLogin<T>(v.body),
});
export const getAuthMe = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getAuthMeOp, [], undefined, undefined, signal);
export const getAuthMeKey = () => cacheKey(getAuthMeOp, [], undefined);
export const getAuthMeQuery = <T = unknown>() => ({
  queryKey: getAuthMeKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthMe<T>(signal),
});
export const getAuthzExplain = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getAuthzExplainOp, [], params, undefined, signal);
export const getAuthzExplainKey = (params?: QueryParams) => cacheKey(getAuthzExplainOp, [], params);
export const getAuthzExplainQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getAuthzExplainKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthzExplain<T>(params, signal),
});
export const getAuthzFlags = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getAuthzFlagsOp, [], params, undefined, signal);
export const getAuthzFlagsKey = (params?: QueryParams) => cacheKey(getAuthzFlagsOp, [], params);
export const getAuthzFlagsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getAuthzFlagsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthzFlags<T>(params, signal),
});
export const postAuthzFlagsBulkReview = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postAuthzFlagsBulkReviewOp, [], undefined, body, signal);
export const postAuthzFlagsBulkReviewMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postAuthzFlagsBulkReview<T>(v.body),
});
export const postAuthzFlagsByFlagIdReview = <T = unknown>(flagId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postAuthzFlagsByFlagIdReviewOp, [flagId], undefined, undefined, signal);
export const postAuthzFlagsByFlagIdReviewMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postAuthzFlagsByFlagIdReview<T>(v.path[0]),
});
export const getAuthzMe = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getAuthzMeOp, [], params, undefined, signal);
export const getAuthzMeKey = (params?: QueryParams) => cacheKey(getAuthzMeOp, [], params);
export const getAuthzMeQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getAuthzMeKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthzMe<T>(params, signal),
});
export const getAuthzPolicy = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getAuthzPolicyOp, [], undefined, undefined, signal);
export const getAuthzPolicyKey = () => cacheKey(getAuthzPolicyOp, [], undefined);
export const getAuthzPolicyQuery = <T = unknown>() => ({
  queryKey: getAuthzPolicyKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthzPolicy<T>(signal),
});
export const putAuthzPolicy = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putAuthzPolicyOp, [], undefined, body, signal);
export const putAuthzPolicyMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putAuthzPolicy<T>(v.body),
});
export const getAuthzRoles = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getAuthzRolesOp, [], undefined, undefined, signal);
export const getAuthzRolesKey = () => cacheKey(getAuthzRolesOp, [], undefined);
export const getAuthzRolesQuery = <T = unknown>() => ({
  queryKey: getAuthzRolesKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthzRoles<T>(signal),
});
export const postAuthzRoles = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postAuthzRolesOp, [], undefined, body, signal);
export const postAuthzRolesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postAuthzRoles<T>(v.body),
});
export const patchAuthzRolesByRoleId = <T = unknown>(roleId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchAuthzRolesByRoleIdOp, [roleId], undefined, body, signal);
export const patchAuthzRolesByRoleIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchAuthzRolesByRoleId<T>(v.path[0], v.body),
});
export const deleteAuthzRolesByRoleId = <T = unknown>(roleId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteAuthzRolesByRoleIdOp, [roleId], undefined, undefined, signal);
export const deleteAuthzRolesByRoleIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteAuthzRolesByRoleId<T>(v.path[0]),
});
export const putAuthzRolesByRoleIdGrants = <T = unknown>(roleId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putAuthzRolesByRoleIdGrantsOp, [roleId], undefined, body, signal);
export const putAuthzRolesByRoleIdGrantsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putAuthzRolesByRoleIdGrants<T>(v.path[0], v.body),
});
export const getAuthzUsersByUserId = <T = unknown>(userId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getAuthzUsersByUserIdOp, [userId], params, undefined, signal);
export const getAuthzUsersByUserIdKey = (userId: PathArg, params?: QueryParams) => cacheKey(getAuthzUsersByUserIdOp, [userId], params);
export const getAuthzUsersByUserIdQuery = <T = unknown>(userId: PathArg, params?: QueryParams) => ({
  queryKey: getAuthzUsersByUserIdKey(userId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getAuthzUsersByUserId<T>(userId, params, signal),
});
export const putAuthzUsersByUserIdAssignments = <T = unknown>(userId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putAuthzUsersByUserIdAssignmentsOp, [userId], undefined, body, signal);
export const putAuthzUsersByUserIdAssignmentsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putAuthzUsersByUserIdAssignments<T>(v.path[0], v.body),
});
export const putAuthzUsersByUserIdOverrides = <T = unknown>(userId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putAuthzUsersByUserIdOverridesOp, [userId], undefined, body, signal);
export const putAuthzUsersByUserIdOverridesMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putAuthzUsersByUserIdOverrides<T>(v.path[0], v.body),
});
export const getBookings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getBookingsOp, [], params, undefined, signal);
export const getBookingsKey = (params?: QueryParams) => cacheKey(getBookingsOp, [], params);
export const getBookingsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBookingsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBookings<T>(params, signal),
});
export const postBookings = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postBookingsOp, [], undefined, body, signal);
export const postBookingsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postBookings<T>(v.body),
});
export const getBookingsAvailability = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getBookingsAvailabilityOp, [], params, undefined, signal);
export const getBookingsAvailabilityKey = (params?: QueryParams) => cacheKey(getBookingsAvailabilityOp, [], params);
export const getBookingsAvailabilityQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBookingsAvailabilityKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBookingsAvailability<T>(params, signal),
});
export const getBookingsSettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getBookingsSettingsOp, [], params, undefined, signal);
export const getBookingsSettingsKey = (params?: QueryParams) => cacheKey(getBookingsSettingsOp, [], params);
export const getBookingsSettingsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBookingsSettingsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBookingsSettings<T>(params, signal),
});
export const putBookingsSettings = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putBookingsSettingsOp, [], undefined, body, signal);
export const putBookingsSettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putBookingsSettings<T>(v.body),
});
export const patchBookingsByBookingId = <T = unknown>(bookingId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchBookingsByBookingIdOp, [bookingId], undefined, body, signal);
export const patchBookingsByBookingIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchBookingsByBookingId<T>(v.path[0], v.body),
});
export const postBookingsByBookingIdCancel = <T = unknown>(bookingId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postBookingsByBookingIdCancelOp, [bookingId], undefined, body, signal);
export const postBookingsByBookingIdCancelMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postBookingsByBookingIdCancel<T>(v.path[0], v.body),
});
export const postBookingsByBookingIdComplete = <T = unknown>(bookingId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postBookingsByBookingIdCompleteOp, [bookingId], undefined, undefined, signal);
export const postBookingsByBookingIdCompleteMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postBookingsByBookingIdComplete<T>(v.path[0]),
});
export const postBookingsByBookingIdNoShow = <T = unknown>(bookingId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postBookingsByBookingIdNoShowOp, [bookingId], undefined, undefined, signal);
export const postBookingsByBookingIdNoShowMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postBookingsByBookingIdNoShow<T>(v.path[0]),
});
export const postBookingsByBookingIdSeat = <T = unknown>(bookingId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postBookingsByBookingIdSeatOp, [bookingId], undefined, body, signal);
export const postBookingsByBookingIdSeatMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postBookingsByBookingIdSeat<T>(v.path[0], v.body),
});
export const getBranchAddonOverrides = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getBranchAddonOverridesOp, [], params, undefined, signal);
export const getBranchAddonOverridesKey = (params?: QueryParams) => cacheKey(getBranchAddonOverridesOp, [], params);
export const getBranchAddonOverridesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBranchAddonOverridesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchAddonOverrides<T>(params, signal),
});
export const getBranchMenuOverrides = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getBranchMenuOverridesOp, [], params, undefined, signal);
export const getBranchMenuOverridesKey = (params?: QueryParams) => cacheKey(getBranchMenuOverridesOp, [], params);
export const getBranchMenuOverridesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBranchMenuOverridesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchMenuOverrides<T>(params, signal),
});
export const getBranchPlan = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getBranchPlanOp, [], params, undefined, signal);
export const getBranchPlanKey = (params?: QueryParams) => cacheKey(getBranchPlanOp, [], params);
export const getBranchPlanQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBranchPlanKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchPlan<T>(params, signal),
});
export const putBranchPlan = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putBranchPlanOp, [], undefined, body, signal);
export const putBranchPlanMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putBranchPlan<T>(v.body),
});
export const getBranchPlanVersions = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getBranchPlanVersionsOp, [], params, undefined, signal);
export const getBranchPlanVersionsKey = (params?: QueryParams) => cacheKey(getBranchPlanVersionsOp, [], params);
export const getBranchPlanVersionsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBranchPlanVersionsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchPlanVersions<T>(params, signal),
});
export const getBranches = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getBranchesOp, [], params, undefined, signal);
export const getBranchesKey = (params?: QueryParams) => cacheKey(getBranchesOp, [], params);
export const getBranchesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getBranchesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranches<T>(params, signal),
});
export const postBranches = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postBranchesOp, [], undefined, body, signal);
export const postBranchesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postBranches<T>(v.body),
});
export const getBranchesByBranchId = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getBranchesByBranchIdOp, [branchId], undefined, undefined, signal);
export const getBranchesByBranchIdKey = (branchId: PathArg) => cacheKey(getBranchesByBranchIdOp, [branchId], undefined);
export const getBranchesByBranchIdQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getBranchesByBranchIdKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchesByBranchId<T>(branchId, signal),
});
export const patchBranchesByBranchId = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchBranchesByBranchIdOp, [branchId], undefined, body, signal);
export const patchBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchBranchesByBranchId<T>(v.path[0], v.body),
});
export const deleteBranchesByBranchId = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteBranchesByBranchIdOp, [branchId], undefined, undefined, signal);
export const deleteBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteBranchesByBranchId<T>(v.path[0]),
});
export const getBranchesByBranchIdBookingQr = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getBranchesByBranchIdBookingQrOp, [branchId], params, undefined, signal);
export const getBranchesByBranchIdBookingQrKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getBranchesByBranchIdBookingQrOp, [branchId], params);
export const getBranchesByBranchIdBookingQrQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getBranchesByBranchIdBookingQrKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchesByBranchIdBookingQr<T>(branchId, params, signal),
});
export const getBranchesByBranchIdLoyaltyQr = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getBranchesByBranchIdLoyaltyQrOp, [branchId], params, undefined, signal);
export const getBranchesByBranchIdLoyaltyQrKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getBranchesByBranchIdLoyaltyQrOp, [branchId], params);
export const getBranchesByBranchIdLoyaltyQrQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getBranchesByBranchIdLoyaltyQrKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchesByBranchIdLoyaltyQr<T>(branchId, params, signal),
});
export const getBranchesByBranchIdQr = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getBranchesByBranchIdQrOp, [branchId], params, undefined, signal);
export const getBranchesByBranchIdQrKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getBranchesByBranchIdQrOp, [branchId], params);
export const getBranchesByBranchIdQrQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getBranchesByBranchIdQrKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchesByBranchIdQr<T>(branchId, params, signal),
});
export const getBranchesByBranchIdTables = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getBranchesByBranchIdTablesOp, [branchId], undefined, undefined, signal);
export const getBranchesByBranchIdTablesKey = (branchId: PathArg) => cacheKey(getBranchesByBranchIdTablesOp, [branchId], undefined);
export const getBranchesByBranchIdTablesQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getBranchesByBranchIdTablesKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchesByBranchIdTables<T>(branchId, signal),
});
export const getBranchesByBranchIdTablesByTableIdQr = <T = unknown>(branchId: PathArg, tableId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getBranchesByBranchIdTablesByTableIdQrOp, [branchId, tableId], params, undefined, signal);
export const getBranchesByBranchIdTablesByTableIdQrKey = (branchId: PathArg, tableId: PathArg, params?: QueryParams) => cacheKey(getBranchesByBranchIdTablesByTableIdQrOp, [branchId, tableId], params);
export const getBranchesByBranchIdTablesByTableIdQrQuery = <T = unknown>(branchId: PathArg, tableId: PathArg, params?: QueryParams) => ({
  queryKey: getBranchesByBranchIdTablesByTableIdQrKey(branchId, tableId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getBranchesByBranchIdTablesByTableIdQr<T>(branchId, tableId, params, signal),
});
export const getCategories = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getCategoriesOp, [], params, undefined, signal);
export const getCategoriesKey = (params?: QueryParams) => cacheKey(getCategoriesOp, [], params);
export const getCategoriesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getCategoriesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCategories<T>(params, signal),
});
export const postCategories = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postCategoriesOp, [], undefined, body, signal);
export const postCategoriesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postCategories<T>(v.body),
});
export const putCategoriesOrder = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putCategoriesOrderOp, [], undefined, body, signal);
export const putCategoriesOrderMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putCategoriesOrder<T>(v.body),
});
export const patchCategoriesByCategoryId = <T = unknown>(categoryId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchCategoriesByCategoryIdOp, [categoryId], undefined, body, signal);
export const patchCategoriesByCategoryIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchCategoriesByCategoryId<T>(v.path[0], v.body),
});
export const deleteCategoriesByCategoryId = <T = unknown>(categoryId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteCategoriesByCategoryIdOp, [categoryId], undefined, undefined, signal);
export const deleteCategoriesByCategoryIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteCategoriesByCategoryId<T>(v.path[0]),
});
export const getCombos = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getCombosOp, [], params, undefined, signal);
export const getCombosKey = (params?: QueryParams) => cacheKey(getCombosOp, [], params);
export const getCombosQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getCombosKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCombos<T>(params, signal),
});
export const postCombos = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postCombosOp, [], undefined, body, signal);
export const postCombosMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postCombos<T>(v.body),
});
export const postCombosEconomics = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postCombosEconomicsOp, [], undefined, body, signal);
export const postCombosEconomicsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postCombosEconomics<T>(v.body),
});
export const getCombosByComboId = <T = unknown>(comboId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getCombosByComboIdOp, [comboId], params, undefined, signal);
export const getCombosByComboIdKey = (comboId: PathArg, params?: QueryParams) => cacheKey(getCombosByComboIdOp, [comboId], params);
export const getCombosByComboIdQuery = <T = unknown>(comboId: PathArg, params?: QueryParams) => ({
  queryKey: getCombosByComboIdKey(comboId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCombosByComboId<T>(comboId, params, signal),
});
export const putCombosByComboId = <T = unknown>(comboId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putCombosByComboIdOp, [comboId], undefined, body, signal);
export const putCombosByComboIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putCombosByComboId<T>(v.path[0], v.body),
});
export const getCostingAddonItems = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getCostingAddonItemsOp, [], params, undefined, signal);
export const getCostingAddonItemsKey = (params?: QueryParams) => cacheKey(getCostingAddonItemsOp, [], params);
export const getCostingAddonItemsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getCostingAddonItemsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCostingAddonItems<T>(params, signal),
});
export const getCostingCatalog = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getCostingCatalogOp, [], params, undefined, signal);
export const getCostingCatalogKey = (params?: QueryParams) => cacheKey(getCostingCatalogOp, [], params);
export const getCostingCatalogQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getCostingCatalogKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCostingCatalog<T>(params, signal),
});
export const getCustomers = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getCustomersOp, [], params, undefined, signal);
export const getCustomersKey = (params?: QueryParams) => cacheKey(getCustomersOp, [], params);
export const getCustomersQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getCustomersKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCustomers<T>(params, signal),
});
export const postCustomers = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postCustomersOp, [], undefined, body, signal);
export const postCustomersMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postCustomers<T>(v.body),
});
export const getCustomersByCustomerId = <T = unknown>(customerId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getCustomersByCustomerIdOp, [customerId], undefined, undefined, signal);
export const getCustomersByCustomerIdKey = (customerId: PathArg) => cacheKey(getCustomersByCustomerIdOp, [customerId], undefined);
export const getCustomersByCustomerIdQuery = <T = unknown>(customerId: PathArg) => ({
  queryKey: getCustomersByCustomerIdKey(customerId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCustomersByCustomerId<T>(customerId, signal),
});
export const patchCustomersByCustomerId = <T = unknown>(customerId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchCustomersByCustomerIdOp, [customerId], undefined, body, signal);
export const patchCustomersByCustomerIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchCustomersByCustomerId<T>(v.path[0], v.body),
});
export const getCustomersByCustomerIdAddresses = <T = unknown>(customerId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getCustomersByCustomerIdAddressesOp, [customerId], undefined, undefined, signal);
export const getCustomersByCustomerIdAddressesKey = (customerId: PathArg) => cacheKey(getCustomersByCustomerIdAddressesOp, [customerId], undefined);
export const getCustomersByCustomerIdAddressesQuery = <T = unknown>(customerId: PathArg) => ({
  queryKey: getCustomersByCustomerIdAddressesKey(customerId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCustomersByCustomerIdAddresses<T>(customerId, signal),
});
export const getCustomersByCustomerIdBookings = <T = unknown>(customerId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getCustomersByCustomerIdBookingsOp, [customerId], params, undefined, signal);
export const getCustomersByCustomerIdBookingsKey = (customerId: PathArg, params?: QueryParams) => cacheKey(getCustomersByCustomerIdBookingsOp, [customerId], params);
export const getCustomersByCustomerIdBookingsQuery = <T = unknown>(customerId: PathArg, params?: QueryParams) => ({
  queryKey: getCustomersByCustomerIdBookingsKey(customerId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getCustomersByCustomerIdBookings<T>(customerId, params, signal),
});
export const postCustomersByCustomerIdErase = <T = unknown>(customerId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postCustomersByCustomerIdEraseOp, [customerId], undefined, undefined, signal);
export const postCustomersByCustomerIdEraseMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postCustomersByCustomerIdErase<T>(v.path[0]),
});
export const postCustomersByCustomerIdMerge = <T = unknown>(customerId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postCustomersByCustomerIdMergeOp, [customerId], undefined, body, signal);
export const postCustomersByCustomerIdMergeMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postCustomersByCustomerIdMerge<T>(v.path[0], v.body),
});
export const getDeals = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getDealsOp, [], params, undefined, signal);
export const getDealsKey = (params?: QueryParams) => cacheKey(getDealsOp, [], params);
export const getDealsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDealsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDeals<T>(params, signal),
});
export const postDeals = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postDealsOp, [], undefined, body, signal);
export const postDealsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postDeals<T>(v.body),
});
export const putDealsByDealId = <T = unknown>(dealId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putDealsByDealIdOp, [dealId], undefined, body, signal);
export const putDealsByDealIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putDealsByDealId<T>(v.path[0], v.body),
});
export const deleteDealsByDealId = <T = unknown>(dealId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteDealsByDealIdOp, [dealId], undefined, undefined, signal);
export const deleteDealsByDealIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteDealsByDealId<T>(v.path[0]),
});
export const putDealsByDealIdBranchesByBranchId = <T = unknown>(dealId: PathArg, branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putDealsByDealIdBranchesByBranchIdOp, [dealId, branchId], undefined, body, signal);
export const putDealsByDealIdBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => putDealsByDealIdBranchesByBranchId<T>(v.path[0], v.path[1], v.body),
});
export const deleteDealsByDealIdBranchesByBranchId = <T = unknown>(dealId: PathArg, branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteDealsByDealIdBranchesByBranchIdOp, [dealId, branchId], undefined, undefined, signal);
export const deleteDealsByDealIdBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg] }) => deleteDealsByDealIdBranchesByBranchId<T>(v.path[0], v.path[1]),
});
export const getDeliveryOrdersByDeliveryOrderId = <T = unknown>(deliveryOrderId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getDeliveryOrdersByDeliveryOrderIdOp, [deliveryOrderId], undefined, undefined, signal);
export const getDeliveryOrdersByDeliveryOrderIdKey = (deliveryOrderId: PathArg) => cacheKey(getDeliveryOrdersByDeliveryOrderIdOp, [deliveryOrderId], undefined);
export const getDeliveryOrdersByDeliveryOrderIdQuery = <T = unknown>(deliveryOrderId: PathArg) => ({
  queryKey: getDeliveryOrdersByDeliveryOrderIdKey(deliveryOrderId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDeliveryOrdersByDeliveryOrderId<T>(deliveryOrderId, signal),
});
export const getDeliveryChannelAddonOverrides = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getDeliveryChannelAddonOverridesOp, [], params, undefined, signal);
export const getDeliveryChannelAddonOverridesKey = (params?: QueryParams) => cacheKey(getDeliveryChannelAddonOverridesOp, [], params);
export const getDeliveryChannelAddonOverridesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDeliveryChannelAddonOverridesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDeliveryChannelAddonOverrides<T>(params, signal),
});
export const getDeliverySettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getDeliverySettingsOp, [], params, undefined, signal);
export const getDeliverySettingsKey = (params?: QueryParams) => cacheKey(getDeliverySettingsOp, [], params);
export const getDeliverySettingsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDeliverySettingsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDeliverySettings<T>(params, signal),
});
export const putDeliverySettings = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putDeliverySettingsOp, [], undefined, body, signal);
export const putDeliverySettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putDeliverySettings<T>(v.body),
});
export const getDeliveryZones = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getDeliveryZonesOp, [], params, undefined, signal);
export const getDeliveryZonesKey = (params?: QueryParams) => cacheKey(getDeliveryZonesOp, [], params);
export const getDeliveryZonesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDeliveryZonesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDeliveryZones<T>(params, signal),
});
export const postDeliveryZones = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postDeliveryZonesOp, [], undefined, body, signal);
export const postDeliveryZonesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postDeliveryZones<T>(v.body),
});
export const patchDeliveryZonesByZoneId = <T = unknown>(zoneId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchDeliveryZonesByZoneIdOp, [zoneId], undefined, body, signal);
export const patchDeliveryZonesByZoneIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchDeliveryZonesByZoneId<T>(v.path[0], v.body),
});
export const deleteDeliveryZonesByZoneId = <T = unknown>(zoneId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteDeliveryZonesByZoneIdOp, [zoneId], params, undefined, signal);
export const deleteDeliveryZonesByZoneIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; params?: QueryParams }) => deleteDeliveryZonesByZoneId<T>(v.path[0], v.params),
});
export const getDevices = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getDevicesOp, [], params, undefined, signal);
export const getDevicesKey = (params?: QueryParams) => cacheKey(getDevicesOp, [], params);
export const getDevicesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDevicesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDevices<T>(params, signal),
});
export const getDevicesActivationCodes = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getDevicesActivationCodesOp, [], params, undefined, signal);
export const getDevicesActivationCodesKey = (params?: QueryParams) => cacheKey(getDevicesActivationCodesOp, [], params);
export const getDevicesActivationCodesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDevicesActivationCodesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDevicesActivationCodes<T>(params, signal),
});
export const postDevicesActivationCodes = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postDevicesActivationCodesOp, [], undefined, body, signal);
export const postDevicesActivationCodesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postDevicesActivationCodes<T>(v.body),
});
export const postDevicesActivationCodesByCodeIdRevoke = <T = unknown>(codeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postDevicesActivationCodesByCodeIdRevokeOp, [codeId], undefined, undefined, signal);
export const postDevicesActivationCodesByCodeIdRevokeMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postDevicesActivationCodesByCodeIdRevoke<T>(v.path[0]),
});
export const getDevicesClientVersions = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getDevicesClientVersionsOp, [], params, undefined, signal);
export const getDevicesClientVersionsKey = (params?: QueryParams) => cacheKey(getDevicesClientVersionsOp, [], params);
export const getDevicesClientVersionsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDevicesClientVersionsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDevicesClientVersions<T>(params, signal),
});
export const patchDevicesByDeviceId = <T = unknown>(deviceId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchDevicesByDeviceIdOp, [deviceId], undefined, body, signal);
export const patchDevicesByDeviceIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchDevicesByDeviceId<T>(v.path[0], v.body),
});
export const getDiscounts = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getDiscountsOp, [], params, undefined, signal);
export const getDiscountsKey = (params?: QueryParams) => cacheKey(getDiscountsOp, [], params);
export const getDiscountsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getDiscountsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getDiscounts<T>(params, signal),
});
export const postDiscounts = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postDiscountsOp, [], undefined, body, signal);
export const postDiscountsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postDiscounts<T>(v.body),
});
export const patchDiscountsByDiscountId = <T = unknown>(discountId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchDiscountsByDiscountIdOp, [discountId], undefined, body, signal);
export const patchDiscountsByDiscountIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchDiscountsByDiscountId<T>(v.path[0], v.body),
});
export const deleteDiscountsByDiscountId = <T = unknown>(discountId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteDiscountsByDiscountIdOp, [discountId], undefined, undefined, signal);
export const deleteDiscountsByDiscountIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteDiscountsByDiscountId<T>(v.path[0]),
});
export const putFloorLayout = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putFloorLayoutOp, [], undefined, body, signal);
export const putFloorLayoutMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putFloorLayout<T>(v.body),
});
export const getFloorSections = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getFloorSectionsOp, [], params, undefined, signal);
export const getFloorSectionsKey = (params?: QueryParams) => cacheKey(getFloorSectionsOp, [], params);
export const getFloorSectionsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getFloorSectionsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getFloorSections<T>(params, signal),
});
export const postFloorSections = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postFloorSectionsOp, [], undefined, body, signal);
export const postFloorSectionsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postFloorSections<T>(v.body),
});
export const patchFloorSectionsBySectionId = <T = unknown>(sectionId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchFloorSectionsBySectionIdOp, [sectionId], undefined, body, signal);
export const patchFloorSectionsBySectionIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchFloorSectionsBySectionId<T>(v.path[0], v.body),
});
export const deleteFloorSectionsBySectionId = <T = unknown>(sectionId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteFloorSectionsBySectionIdOp, [sectionId], undefined, undefined, signal);
export const deleteFloorSectionsBySectionIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteFloorSectionsBySectionId<T>(v.path[0]),
});
export const getFloorTables = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getFloorTablesOp, [], params, undefined, signal);
export const getFloorTablesKey = (params?: QueryParams) => cacheKey(getFloorTablesOp, [], params);
export const getFloorTablesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getFloorTablesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getFloorTables<T>(params, signal),
});
export const postFloorTables = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postFloorTablesOp, [], undefined, body, signal);
export const postFloorTablesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postFloorTables<T>(v.body),
});
export const patchFloorTablesByTableId = <T = unknown>(tableId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchFloorTablesByTableIdOp, [tableId], undefined, body, signal);
export const patchFloorTablesByTableIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchFloorTablesByTableId<T>(v.path[0], v.body),
});
export const deleteFloorTablesByTableId = <T = unknown>(tableId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteFloorTablesByTableIdOp, [tableId], undefined, undefined, signal);
export const deleteFloorTablesByTableIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteFloorTablesByTableId<T>(v.path[0]),
});
export const getFloorTablesByTableIdHistory = <T = unknown>(tableId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getFloorTablesByTableIdHistoryOp, [tableId], params, undefined, signal);
export const getFloorTablesByTableIdHistoryKey = (tableId: PathArg, params?: QueryParams) => cacheKey(getFloorTablesByTableIdHistoryOp, [tableId], params);
export const getFloorTablesByTableIdHistoryQuery = <T = unknown>(tableId: PathArg, params?: QueryParams) => ({
  queryKey: getFloorTablesByTableIdHistoryKey(tableId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getFloorTablesByTableIdHistory<T>(tableId, params, signal),
});
export const getFloorTransfers = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getFloorTransfersOp, [], params, undefined, signal);
export const getFloorTransfersKey = (params?: QueryParams) => cacheKey(getFloorTransfersOp, [], params);
export const getFloorTransfersQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getFloorTransfersKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getFloorTransfers<T>(params, signal),
});
export const postFloorTransfersByTransferIdCancel = <T = unknown>(transferId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postFloorTransfersByTransferIdCancelOp, [transferId], undefined, undefined, signal);
export const postFloorTransfersByTransferIdCancelMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postFloorTransfersByTransferIdCancel<T>(v.path[0]),
});
export const postFloorTransfersByTransferIdFulfill = <T = unknown>(transferId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postFloorTransfersByTransferIdFulfillOp, [transferId], undefined, body, signal);
export const postFloorTransfersByTransferIdFulfillMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postFloorTransfersByTransferIdFulfill<T>(v.path[0], v.body),
});
export const getInsightsBranchesByBranchIdMarginWatch = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getInsightsBranchesByBranchIdMarginWatchOp, [branchId], params, undefined, signal);
export const getInsightsBranchesByBranchIdMarginWatchKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getInsightsBranchesByBranchIdMarginWatchOp, [branchId], params);
export const getInsightsBranchesByBranchIdMarginWatchQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getInsightsBranchesByBranchIdMarginWatchKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInsightsBranchesByBranchIdMarginWatch<T>(branchId, params, signal),
});
export const getInsightsBranchesByBranchIdMenuMargin = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getInsightsBranchesByBranchIdMenuMarginOp, [branchId], params, undefined, signal);
export const getInsightsBranchesByBranchIdMenuMarginKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getInsightsBranchesByBranchIdMenuMarginOp, [branchId], params);
export const getInsightsBranchesByBranchIdMenuMarginQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getInsightsBranchesByBranchIdMenuMarginKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInsightsBranchesByBranchIdMenuMargin<T>(branchId, params, signal),
});
export const getInsightsBranchesByBranchIdRepricing = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getInsightsBranchesByBranchIdRepricingOp, [branchId], undefined, undefined, signal);
export const getInsightsBranchesByBranchIdRepricingKey = (branchId: PathArg) => cacheKey(getInsightsBranchesByBranchIdRepricingOp, [branchId], undefined);
export const getInsightsBranchesByBranchIdRepricingQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getInsightsBranchesByBranchIdRepricingKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInsightsBranchesByBranchIdRepricing<T>(branchId, signal),
});
export const getInsightsDecisions = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getInsightsDecisionsOp, [], params, undefined, signal);
export const getInsightsDecisionsKey = (params?: QueryParams) => cacheKey(getInsightsDecisionsOp, [], params);
export const getInsightsDecisionsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getInsightsDecisionsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInsightsDecisions<T>(params, signal),
});
export const postInsightsDecisions = <T = unknown>(params: QueryParams | undefined, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postInsightsDecisionsOp, [], params, body, signal);
export const postInsightsDecisionsMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams; body: unknown }) => postInsightsDecisions<T>(v.params, v.body),
});
export const getInsightsMarginTarget = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getInsightsMarginTargetOp, [], params, undefined, signal);
export const getInsightsMarginTargetKey = (params?: QueryParams) => cacheKey(getInsightsMarginTargetOp, [], params);
export const getInsightsMarginTargetQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getInsightsMarginTargetKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInsightsMarginTarget<T>(params, signal),
});
export const putInsightsMarginTarget = <T = unknown>(params: QueryParams | undefined, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putInsightsMarginTargetOp, [], params, body, signal);
export const putInsightsMarginTargetMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams; body: unknown }) => putInsightsMarginTarget<T>(v.params, v.body),
});
export const getIntegrationsCredentials = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getIntegrationsCredentialsOp, [], undefined, undefined, signal);
export const getIntegrationsCredentialsKey = () => cacheKey(getIntegrationsCredentialsOp, [], undefined);
export const getIntegrationsCredentialsQuery = <T = unknown>() => ({
  queryKey: getIntegrationsCredentialsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getIntegrationsCredentials<T>(signal),
});
export const postIntegrationsCredentials = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postIntegrationsCredentialsOp, [], undefined, body, signal);
export const postIntegrationsCredentialsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postIntegrationsCredentials<T>(v.body),
});
export const deleteIntegrationsCredentialsByCredentialId = <T = unknown>(credentialId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteIntegrationsCredentialsByCredentialIdOp, [credentialId], undefined, undefined, signal);
export const deleteIntegrationsCredentialsByCredentialIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteIntegrationsCredentialsByCredentialId<T>(v.path[0]),
});
export const postIntegrationsCredentialsByCredentialIdRotate = <T = unknown>(credentialId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postIntegrationsCredentialsByCredentialIdRotateOp, [credentialId], undefined, undefined, signal);
export const postIntegrationsCredentialsByCredentialIdRotateMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postIntegrationsCredentialsByCredentialIdRotate<T>(v.path[0]),
});
export const getInventoryBranchesByBranchIdMovements = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getInventoryBranchesByBranchIdMovementsOp, [branchId], params, undefined, signal);
export const getInventoryBranchesByBranchIdMovementsKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getInventoryBranchesByBranchIdMovementsOp, [branchId], params);
export const getInventoryBranchesByBranchIdMovementsQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getInventoryBranchesByBranchIdMovementsKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryBranchesByBranchIdMovements<T>(branchId, params, signal),
});
export const getInventoryBranchesByBranchIdStock = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getInventoryBranchesByBranchIdStockOp, [branchId], undefined, undefined, signal);
export const getInventoryBranchesByBranchIdStockKey = (branchId: PathArg) => cacheKey(getInventoryBranchesByBranchIdStockOp, [branchId], undefined);
export const getInventoryBranchesByBranchIdStockQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getInventoryBranchesByBranchIdStockKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryBranchesByBranchIdStock<T>(branchId, signal),
});
export const putInventoryBranchesByBranchIdStockByIngredientIdPar = <T = unknown>(branchId: PathArg, ingredientId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putInventoryBranchesByBranchIdStockByIngredientIdParOp, [branchId, ingredientId], undefined, body, signal);
export const putInventoryBranchesByBranchIdStockByIngredientIdParMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => putInventoryBranchesByBranchIdStockByIngredientIdPar<T>(v.path[0], v.path[1], v.body),
});
export const getInventoryBranchesByBranchIdTransfers = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getInventoryBranchesByBranchIdTransfersOp, [branchId], params, undefined, signal);
export const getInventoryBranchesByBranchIdTransfersKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getInventoryBranchesByBranchIdTransfersOp, [branchId], params);
export const getInventoryBranchesByBranchIdTransfersQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getInventoryBranchesByBranchIdTransfersKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryBranchesByBranchIdTransfers<T>(branchId, params, signal),
});
export const getInventoryBranchesByBranchIdWaste = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getInventoryBranchesByBranchIdWasteOp, [branchId], params, undefined, signal);
export const getInventoryBranchesByBranchIdWasteKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getInventoryBranchesByBranchIdWasteOp, [branchId], params);
export const getInventoryBranchesByBranchIdWasteQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getInventoryBranchesByBranchIdWasteKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryBranchesByBranchIdWaste<T>(branchId, params, signal),
});
export const postInventoryBranchesByBranchIdWaste = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postInventoryBranchesByBranchIdWasteOp, [branchId], undefined, body, signal);
export const postInventoryBranchesByBranchIdWasteMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryBranchesByBranchIdWaste<T>(v.path[0], v.body),
});
export const getInventoryOrgsByOrgIdCatalog = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getInventoryOrgsByOrgIdCatalogOp, [orgId], undefined, undefined, signal);
export const getInventoryOrgsByOrgIdCatalogKey = (orgId: PathArg) => cacheKey(getInventoryOrgsByOrgIdCatalogOp, [orgId], undefined);
export const getInventoryOrgsByOrgIdCatalogQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getInventoryOrgsByOrgIdCatalogKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryOrgsByOrgIdCatalog<T>(orgId, signal),
});
export const postInventoryOrgsByOrgIdCatalog = <T = unknown>(orgId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postInventoryOrgsByOrgIdCatalogOp, [orgId], undefined, body, signal);
export const postInventoryOrgsByOrgIdCatalogMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryOrgsByOrgIdCatalog<T>(v.path[0], v.body),
});
export const patchInventoryOrgsByOrgIdCatalogByIngredientId = <T = unknown>(orgId: PathArg, ingredientId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchInventoryOrgsByOrgIdCatalogByIngredientIdOp, [orgId, ingredientId], undefined, body, signal);
export const patchInventoryOrgsByOrgIdCatalogByIngredientIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => patchInventoryOrgsByOrgIdCatalogByIngredientId<T>(v.path[0], v.path[1], v.body),
});
export const getInventoryOrgsByOrgIdCategories = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getInventoryOrgsByOrgIdCategoriesOp, [orgId], undefined, undefined, signal);
export const getInventoryOrgsByOrgIdCategoriesKey = (orgId: PathArg) => cacheKey(getInventoryOrgsByOrgIdCategoriesOp, [orgId], undefined);
export const getInventoryOrgsByOrgIdCategoriesQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getInventoryOrgsByOrgIdCategoriesKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryOrgsByOrgIdCategories<T>(orgId, signal),
});
export const postInventoryOrgsByOrgIdCategories = <T = unknown>(orgId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postInventoryOrgsByOrgIdCategoriesOp, [orgId], undefined, body, signal);
export const postInventoryOrgsByOrgIdCategoriesMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryOrgsByOrgIdCategories<T>(v.path[0], v.body),
});
export const patchInventoryOrgsByOrgIdCategoriesByCategoryId = <T = unknown>(orgId: PathArg, categoryId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchInventoryOrgsByOrgIdCategoriesByCategoryIdOp, [orgId, categoryId], undefined, body, signal);
export const patchInventoryOrgsByOrgIdCategoriesByCategoryIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => patchInventoryOrgsByOrgIdCategoriesByCategoryId<T>(v.path[0], v.path[1], v.body),
});
export const deleteInventoryOrgsByOrgIdCategoriesByCategoryId = <T = unknown>(orgId: PathArg, categoryId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteInventoryOrgsByOrgIdCategoriesByCategoryIdOp, [orgId, categoryId], params, undefined, signal);
export const deleteInventoryOrgsByOrgIdCategoriesByCategoryIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; params?: QueryParams }) => deleteInventoryOrgsByOrgIdCategoriesByCategoryId<T>(v.path[0], v.path[1], v.params),
});
export const getInventoryOrgsByOrgIdSettings = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getInventoryOrgsByOrgIdSettingsOp, [orgId], undefined, undefined, signal);
export const getInventoryOrgsByOrgIdSettingsKey = (orgId: PathArg) => cacheKey(getInventoryOrgsByOrgIdSettingsOp, [orgId], undefined);
export const getInventoryOrgsByOrgIdSettingsQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getInventoryOrgsByOrgIdSettingsKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryOrgsByOrgIdSettings<T>(orgId, signal),
});
export const putInventoryOrgsByOrgIdSettings = <T = unknown>(orgId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putInventoryOrgsByOrgIdSettingsOp, [orgId], undefined, body, signal);
export const putInventoryOrgsByOrgIdSettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putInventoryOrgsByOrgIdSettings<T>(v.path[0], v.body),
});
export const getInventoryOrgsByOrgIdTransferDifferences = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getInventoryOrgsByOrgIdTransferDifferencesOp, [orgId], params, undefined, signal);
export const getInventoryOrgsByOrgIdTransferDifferencesKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getInventoryOrgsByOrgIdTransferDifferencesOp, [orgId], params);
export const getInventoryOrgsByOrgIdTransferDifferencesQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getInventoryOrgsByOrgIdTransferDifferencesKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryOrgsByOrgIdTransferDifferences<T>(orgId, params, signal),
});
export const getInventoryOrgsByOrgIdTransferLocations = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getInventoryOrgsByOrgIdTransferLocationsOp, [orgId], undefined, undefined, signal);
export const getInventoryOrgsByOrgIdTransferLocationsKey = (orgId: PathArg) => cacheKey(getInventoryOrgsByOrgIdTransferLocationsOp, [orgId], undefined);
export const getInventoryOrgsByOrgIdTransferLocationsQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getInventoryOrgsByOrgIdTransferLocationsKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryOrgsByOrgIdTransferLocations<T>(orgId, signal),
});
export const postInventoryTransfers = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postInventoryTransfersOp, [], undefined, body, signal);
export const postInventoryTransfersMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postInventoryTransfers<T>(v.body),
});
export const patchInventoryTransfersByTransferId = <T = unknown>(transferId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchInventoryTransfersByTransferIdOp, [transferId], undefined, body, signal);
export const patchInventoryTransfersByTransferIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchInventoryTransfersByTransferId<T>(v.path[0], v.body),
});
export const postInventoryTransfersByTransferIdAccept = <T = unknown>(transferId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postInventoryTransfersByTransferIdAcceptOp, [transferId], undefined, body, signal);
export const postInventoryTransfersByTransferIdAcceptMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryTransfersByTransferIdAccept<T>(v.path[0], v.body),
});
export const postInventoryTransfersByTransferIdCancel = <T = unknown>(transferId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postInventoryTransfersByTransferIdCancelOp, [transferId], undefined, body, signal);
export const postInventoryTransfersByTransferIdCancelMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryTransfersByTransferIdCancel<T>(v.path[0], v.body),
});
export const postInventoryTransfersByTransferIdDecline = <T = unknown>(transferId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postInventoryTransfersByTransferIdDeclineOp, [transferId], undefined, body, signal);
export const postInventoryTransfersByTransferIdDeclineMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryTransfersByTransferIdDecline<T>(v.path[0], v.body),
});
export const postInventoryTransfersByTransferIdDispatch = <T = unknown>(transferId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postInventoryTransfersByTransferIdDispatchOp, [transferId], undefined, undefined, signal);
export const postInventoryTransfersByTransferIdDispatchMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postInventoryTransfersByTransferIdDispatch<T>(v.path[0]),
});
export const postInventoryTransfersByTransferIdReceive = <T = unknown>(transferId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postInventoryTransfersByTransferIdReceiveOp, [transferId], undefined, body, signal);
export const postInventoryTransfersByTransferIdReceiveMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postInventoryTransfersByTransferIdReceive<T>(v.path[0], v.body),
});
export const getInventoryWarehousesByWarehouseIdReplenishment = <T = unknown>(warehouseId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getInventoryWarehousesByWarehouseIdReplenishmentOp, [warehouseId], params, undefined, signal);
export const getInventoryWarehousesByWarehouseIdReplenishmentKey = (warehouseId: PathArg, params?: QueryParams) => cacheKey(getInventoryWarehousesByWarehouseIdReplenishmentOp, [warehouseId], params);
export const getInventoryWarehousesByWarehouseIdReplenishmentQuery = <T = unknown>(warehouseId: PathArg, params?: QueryParams) => ({
  queryKey: getInventoryWarehousesByWarehouseIdReplenishmentKey(warehouseId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getInventoryWarehousesByWarehouseIdReplenishment<T>(warehouseId, params, signal),
});
export const getKitchenRoutes = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getKitchenRoutesOp, [], params, undefined, signal);
export const getKitchenRoutesKey = (params?: QueryParams) => cacheKey(getKitchenRoutesOp, [], params);
export const getKitchenRoutesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getKitchenRoutesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getKitchenRoutes<T>(params, signal),
});
export const putKitchenRoutesCategory = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putKitchenRoutesCategoryOp, [], undefined, body, signal);
export const putKitchenRoutesCategoryMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putKitchenRoutesCategory<T>(v.body),
});
export const deleteKitchenRoutesCategory = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteKitchenRoutesCategoryOp, [], params, undefined, signal);
export const deleteKitchenRoutesCategoryMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams }) => deleteKitchenRoutesCategory<T>(v.params),
});
export const putKitchenRoutesItem = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putKitchenRoutesItemOp, [], undefined, body, signal);
export const putKitchenRoutesItemMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putKitchenRoutesItem<T>(v.body),
});
export const deleteKitchenRoutesItem = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteKitchenRoutesItemOp, [], params, undefined, signal);
export const deleteKitchenRoutesItemMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams }) => deleteKitchenRoutesItem<T>(v.params),
});
export const getKitchenRoutingMode = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getKitchenRoutingModeOp, [], params, undefined, signal);
export const getKitchenRoutingModeKey = (params?: QueryParams) => cacheKey(getKitchenRoutingModeOp, [], params);
export const getKitchenRoutingModeQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getKitchenRoutingModeKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getKitchenRoutingMode<T>(params, signal),
});
export const putKitchenRoutingMode = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putKitchenRoutingModeOp, [], undefined, body, signal);
export const putKitchenRoutingModeMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putKitchenRoutingMode<T>(v.body),
});
export const getKitchenStations = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getKitchenStationsOp, [], params, undefined, signal);
export const getKitchenStationsKey = (params?: QueryParams) => cacheKey(getKitchenStationsOp, [], params);
export const getKitchenStationsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getKitchenStationsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getKitchenStations<T>(params, signal),
});
export const postKitchenStations = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postKitchenStationsOp, [], undefined, body, signal);
export const postKitchenStationsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postKitchenStations<T>(v.body),
});
export const patchKitchenStationsByStationId = <T = unknown>(stationId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchKitchenStationsByStationIdOp, [stationId], undefined, body, signal);
export const patchKitchenStationsByStationIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchKitchenStationsByStationId<T>(v.path[0], v.body),
});
export const deleteKitchenStationsByStationId = <T = unknown>(stationId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteKitchenStationsByStationIdOp, [stationId], undefined, undefined, signal);
export const deleteKitchenStationsByStationIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteKitchenStationsByStationId<T>(v.path[0]),
});
export const postLoyaltyAdjust = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postLoyaltyAdjustOp, [], undefined, body, signal);
export const postLoyaltyAdjustMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postLoyaltyAdjust<T>(v.body),
});
export const getLoyaltyAnalytics = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getLoyaltyAnalyticsOp, [], params, undefined, signal);
export const getLoyaltyAnalyticsKey = (params?: QueryParams) => cacheKey(getLoyaltyAnalyticsOp, [], params);
export const getLoyaltyAnalyticsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyAnalyticsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyAnalytics<T>(params, signal),
});
export const getLoyaltyBehavior = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getLoyaltyBehaviorOp, [], params, undefined, signal);
export const getLoyaltyBehaviorKey = (params?: QueryParams) => cacheKey(getLoyaltyBehaviorOp, [], params);
export const getLoyaltyBehaviorQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyBehaviorKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyBehavior<T>(params, signal),
});
export const postLoyaltyBirthdayPreview = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postLoyaltyBirthdayPreviewOp, [], undefined, body, signal);
export const postLoyaltyBirthdayPreviewMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postLoyaltyBirthdayPreview<T>(v.body),
});
export const getLoyaltyCampaignEffectiveness = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getLoyaltyCampaignEffectivenessOp, [], params, undefined, signal);
export const getLoyaltyCampaignEffectivenessKey = (params?: QueryParams) => cacheKey(getLoyaltyCampaignEffectivenessOp, [], params);
export const getLoyaltyCampaignEffectivenessQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyCampaignEffectivenessKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyCampaignEffectiveness<T>(params, signal),
});
export const getLoyaltyEarningItems = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getLoyaltyEarningItemsOp, [], params, undefined, signal);
export const getLoyaltyEarningItemsKey = (params?: QueryParams) => cacheKey(getLoyaltyEarningItemsOp, [], params);
export const getLoyaltyEarningItemsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyEarningItemsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyEarningItems<T>(params, signal),
});
export const putLoyaltyEarningItems = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putLoyaltyEarningItemsOp, [], undefined, body, signal);
export const putLoyaltyEarningItemsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putLoyaltyEarningItems<T>(v.body),
});
export const getLoyaltyLiabilityTrend = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getLoyaltyLiabilityTrendOp, [], params, undefined, signal);
export const getLoyaltyLiabilityTrendKey = (params?: QueryParams) => cacheKey(getLoyaltyLiabilityTrendOp, [], params);
export const getLoyaltyLiabilityTrendQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyLiabilityTrendKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyLiabilityTrend<T>(params, signal),
});
export const getLoyaltyMembers = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getLoyaltyMembersOp, [], params, undefined, signal);
export const getLoyaltyMembersKey = (params?: QueryParams) => cacheKey(getLoyaltyMembersOp, [], params);
export const getLoyaltyMembersQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyMembersKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyMembers<T>(params, signal),
});
export const getLoyaltyMembersByMemberId = <T = unknown>(memberId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getLoyaltyMembersByMemberIdOp, [memberId], params, undefined, signal);
export const getLoyaltyMembersByMemberIdKey = (memberId: PathArg, params?: QueryParams) => cacheKey(getLoyaltyMembersByMemberIdOp, [memberId], params);
export const getLoyaltyMembersByMemberIdQuery = <T = unknown>(memberId: PathArg, params?: QueryParams) => ({
  queryKey: getLoyaltyMembersByMemberIdKey(memberId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyMembersByMemberId<T>(memberId, params, signal),
});
export const deleteLoyaltyMembersByMemberId = <T = unknown>(memberId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteLoyaltyMembersByMemberIdOp, [memberId], undefined, undefined, signal);
export const deleteLoyaltyMembersByMemberIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteLoyaltyMembersByMemberId<T>(v.path[0]),
});
export const getLoyaltyMembersByMemberIdGoogleObject = <T = unknown>(memberId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getLoyaltyMembersByMemberIdGoogleObjectOp, [memberId], undefined, undefined, signal);
export const getLoyaltyMembersByMemberIdGoogleObjectKey = (memberId: PathArg) => cacheKey(getLoyaltyMembersByMemberIdGoogleObjectOp, [memberId], undefined);
export const getLoyaltyMembersByMemberIdGoogleObjectQuery = <T = unknown>(memberId: PathArg) => ({
  queryKey: getLoyaltyMembersByMemberIdGoogleObjectKey(memberId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyMembersByMemberIdGoogleObject<T>(memberId, signal),
});
export const postLoyaltyMembersByMemberIdGoogleRefresh = <T = unknown>(memberId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postLoyaltyMembersByMemberIdGoogleRefreshOp, [memberId], undefined, undefined, signal);
export const postLoyaltyMembersByMemberIdGoogleRefreshMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postLoyaltyMembersByMemberIdGoogleRefresh<T>(v.path[0]),
});
export const getLoyaltyRewardItems = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getLoyaltyRewardItemsOp, [], params, undefined, signal);
export const getLoyaltyRewardItemsKey = (params?: QueryParams) => cacheKey(getLoyaltyRewardItemsOp, [], params);
export const getLoyaltyRewardItemsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyRewardItemsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyRewardItems<T>(params, signal),
});
export const putLoyaltyRewardItems = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putLoyaltyRewardItemsOp, [], undefined, body, signal);
export const putLoyaltyRewardItemsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putLoyaltyRewardItems<T>(v.body),
});
export const getLoyaltySettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getLoyaltySettingsOp, [], params, undefined, signal);
export const getLoyaltySettingsKey = (params?: QueryParams) => cacheKey(getLoyaltySettingsOp, [], params);
export const getLoyaltySettingsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltySettingsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltySettings<T>(params, signal),
});
export const putLoyaltySettings = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putLoyaltySettingsOp, [], undefined, body, signal);
export const putLoyaltySettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putLoyaltySettings<T>(v.body),
});
export const deleteLoyaltySettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteLoyaltySettingsOp, [], params, undefined, signal);
export const deleteLoyaltySettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams }) => deleteLoyaltySettings<T>(v.params),
});
export const getLoyaltyWalletStatus = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getLoyaltyWalletStatusOp, [], params, undefined, signal);
export const getLoyaltyWalletStatusKey = (params?: QueryParams) => cacheKey(getLoyaltyWalletStatusOp, [], params);
export const getLoyaltyWalletStatusQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getLoyaltyWalletStatusKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getLoyaltyWalletStatus<T>(params, signal),
});
export const putMenuItemSizesBySizeIdBase = <T = unknown>(sizeId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putMenuItemSizesBySizeIdBaseOp, [sizeId], undefined, body, signal);
export const putMenuItemSizesBySizeIdBaseMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putMenuItemSizesBySizeIdBase<T>(v.path[0], v.body),
});
export const putMenuItemSizesBySizeIdRecipe = <T = unknown>(sizeId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putMenuItemSizesBySizeIdRecipeOp, [sizeId], undefined, body, signal);
export const putMenuItemSizesBySizeIdRecipeMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putMenuItemSizesBySizeIdRecipe<T>(v.path[0], v.body),
});
export const getMenuItems = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getMenuItemsOp, [], params, undefined, signal);
export const getMenuItemsKey = (params?: QueryParams) => cacheKey(getMenuItemsOp, [], params);
export const getMenuItemsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getMenuItemsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getMenuItems<T>(params, signal),
});
export const postMenuItems = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postMenuItemsOp, [], undefined, body, signal);
export const postMenuItemsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postMenuItems<T>(v.body),
});
export const getMenuItemsByItemId = <T = unknown>(itemId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getMenuItemsByItemIdOp, [itemId], undefined, undefined, signal);
export const getMenuItemsByItemIdKey = (itemId: PathArg) => cacheKey(getMenuItemsByItemIdOp, [itemId], undefined);
export const getMenuItemsByItemIdQuery = <T = unknown>(itemId: PathArg) => ({
  queryKey: getMenuItemsByItemIdKey(itemId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getMenuItemsByItemId<T>(itemId, signal),
});
export const patchMenuItemsByItemId = <T = unknown>(itemId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchMenuItemsByItemIdOp, [itemId], undefined, body, signal);
export const patchMenuItemsByItemIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchMenuItemsByItemId<T>(v.path[0], v.body),
});
export const deleteMenuItemsByItemId = <T = unknown>(itemId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteMenuItemsByItemIdOp, [itemId], undefined, undefined, signal);
export const deleteMenuItemsByItemIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteMenuItemsByItemId<T>(v.path[0]),
});
export const postMenuItemsByItemIdDuplicate = <T = unknown>(itemId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postMenuItemsByItemIdDuplicateOp, [itemId], undefined, undefined, signal);
export const postMenuItemsByItemIdDuplicateMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postMenuItemsByItemIdDuplicate<T>(v.path[0]),
});
export const putMenuItemsByItemIdMeal = <T = unknown>(itemId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putMenuItemsByItemIdMealOp, [itemId], undefined, body, signal);
export const putMenuItemsByItemIdMealMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putMenuItemsByItemIdMeal<T>(v.path[0], v.body),
});
export const putMenuItemsByItemIdModifierGroups = <T = unknown>(itemId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putMenuItemsByItemIdModifierGroupsOp, [itemId], undefined, body, signal);
export const putMenuItemsByItemIdModifierGroupsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putMenuItemsByItemIdModifierGroups<T>(v.path[0], v.body),
});
export const putMenuItemsByItemIdOptions = <T = unknown>(itemId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putMenuItemsByItemIdOptionsOp, [itemId], undefined, body, signal);
export const putMenuItemsByItemIdOptionsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putMenuItemsByItemIdOptions<T>(v.path[0], v.body),
});
export const postMenuItemsByItemIdPreview = <T = unknown>(itemId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postMenuItemsByItemIdPreviewOp, [itemId], undefined, body, signal);
export const postMenuItemsByItemIdPreviewMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postMenuItemsByItemIdPreview<T>(v.path[0], v.body),
});
export const getMenuItemsByItemIdRecipeLink = <T = unknown>(itemId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getMenuItemsByItemIdRecipeLinkOp, [itemId], undefined, undefined, signal);
export const getMenuItemsByItemIdRecipeLinkKey = (itemId: PathArg) => cacheKey(getMenuItemsByItemIdRecipeLinkOp, [itemId], undefined);
export const getMenuItemsByItemIdRecipeLinkQuery = <T = unknown>(itemId: PathArg) => ({
  queryKey: getMenuItemsByItemIdRecipeLinkKey(itemId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getMenuItemsByItemIdRecipeLink<T>(itemId, signal),
});
export const deleteMenuItemsByItemIdRecipeLink = <T = unknown>(itemId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteMenuItemsByItemIdRecipeLinkOp, [itemId], undefined, undefined, signal);
export const deleteMenuItemsByItemIdRecipeLinkMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteMenuItemsByItemIdRecipeLink<T>(v.path[0]),
});
export const putMenuItemsByItemIdSizes = <T = unknown>(itemId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putMenuItemsByItemIdSizesOp, [itemId], undefined, body, signal);
export const putMenuItemsByItemIdSizesMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putMenuItemsByItemIdSizes<T>(v.path[0], v.body),
});
export const getMenuItemsByItemIdStudio = <T = unknown>(itemId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getMenuItemsByItemIdStudioOp, [itemId], undefined, undefined, signal);
export const getMenuItemsByItemIdStudioKey = (itemId: PathArg) => cacheKey(getMenuItemsByItemIdStudioOp, [itemId], undefined);
export const getMenuItemsByItemIdStudioQuery = <T = unknown>(itemId: PathArg) => ({
  queryKey: getMenuItemsByItemIdStudioKey(itemId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getMenuItemsByItemIdStudio<T>(itemId, signal),
});
export const putMenuPriceOverrides = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putMenuPriceOverridesOp, [], undefined, body, signal);
export const putMenuPriceOverridesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putMenuPriceOverrides<T>(v.body),
});
export const deleteMenuPriceOverrides = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteMenuPriceOverridesOp, [], undefined, body, signal);
export const deleteMenuPriceOverridesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => deleteMenuPriceOverrides<T>(v.body),
});
export const postMetricsQuery = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postMetricsQueryOp, [], undefined, body, signal);
export const postMetricsQueryMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postMetricsQuery<T>(v.body),
});
export const getModifierGroups = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getModifierGroupsOp, [], params, undefined, signal);
export const getModifierGroupsKey = (params?: QueryParams) => cacheKey(getModifierGroupsOp, [], params);
export const getModifierGroupsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getModifierGroupsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getModifierGroups<T>(params, signal),
});
export const postModifierGroups = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postModifierGroupsOp, [], undefined, body, signal);
export const postModifierGroupsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postModifierGroups<T>(v.body),
});
export const patchModifierGroupsByGroupId = <T = unknown>(groupId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchModifierGroupsByGroupIdOp, [groupId], undefined, body, signal);
export const patchModifierGroupsByGroupIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchModifierGroupsByGroupId<T>(v.path[0], v.body),
});
export const deleteModifierGroupsByGroupId = <T = unknown>(groupId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteModifierGroupsByGroupIdOp, [groupId], undefined, undefined, signal);
export const deleteModifierGroupsByGroupIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteModifierGroupsByGroupId<T>(v.path[0]),
});
export const postModifierGroupsByGroupIdOptions = <T = unknown>(groupId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postModifierGroupsByGroupIdOptionsOp, [groupId], undefined, body, signal);
export const postModifierGroupsByGroupIdOptionsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postModifierGroupsByGroupIdOptions<T>(v.path[0], v.body),
});
export const getModifierGroupsByGroupIdUsage = <T = unknown>(groupId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getModifierGroupsByGroupIdUsageOp, [groupId], undefined, undefined, signal);
export const getModifierGroupsByGroupIdUsageKey = (groupId: PathArg) => cacheKey(getModifierGroupsByGroupIdUsageOp, [groupId], undefined);
export const getModifierGroupsByGroupIdUsageQuery = <T = unknown>(groupId: PathArg) => ({
  queryKey: getModifierGroupsByGroupIdUsageKey(groupId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getModifierGroupsByGroupIdUsage<T>(groupId, signal),
});
export const patchModifierOptionsByOptionId = <T = unknown>(optionId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchModifierOptionsByOptionIdOp, [optionId], undefined, body, signal);
export const patchModifierOptionsByOptionIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchModifierOptionsByOptionId<T>(v.path[0], v.body),
});
export const deleteModifierOptionsByOptionId = <T = unknown>(optionId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteModifierOptionsByOptionIdOp, [optionId], undefined, undefined, signal);
export const deleteModifierOptionsByOptionIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteModifierOptionsByOptionId<T>(v.path[0]),
});
export const putModifierOptionsByOptionIdRecipe = <T = unknown>(optionId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putModifierOptionsByOptionIdRecipeOp, [optionId], undefined, body, signal);
export const putModifierOptionsByOptionIdRecipeMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putModifierOptionsByOptionIdRecipe<T>(v.path[0], v.body),
});
export const getOpenTickets = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getOpenTicketsOp, [], params, undefined, signal);
export const getOpenTicketsKey = (params?: QueryParams) => cacheKey(getOpenTicketsOp, [], params);
export const getOpenTicketsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getOpenTicketsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOpenTickets<T>(params, signal),
});
export const getOrders = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getOrdersOp, [], params, undefined, signal);
export const getOrdersKey = (params?: QueryParams) => cacheKey(getOrdersOp, [], params);
export const getOrdersQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getOrdersKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrders<T>(params, signal),
});
export const getOrdersExport = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getOrdersExportOp, [], params, undefined, signal);
export const getOrdersExportKey = (params?: QueryParams) => cacheKey(getOrdersExportOp, [], params);
export const getOrdersExportQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getOrdersExportKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrdersExport<T>(params, signal),
});
export const getOrdersByOrderId = <T = unknown>(orderId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getOrdersByOrderIdOp, [orderId], undefined, undefined, signal);
export const getOrdersByOrderIdKey = (orderId: PathArg) => cacheKey(getOrdersByOrderIdOp, [orderId], undefined);
export const getOrdersByOrderIdQuery = <T = unknown>(orderId: PathArg) => ({
  queryKey: getOrdersByOrderIdKey(orderId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrdersByOrderId<T>(orderId, signal),
});
export const postOrdersByOrderIdVoid = <T = unknown>(orderId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postOrdersByOrderIdVoidOp, [orderId], undefined, body, signal);
export const postOrdersByOrderIdVoidMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postOrdersByOrderIdVoid<T>(v.path[0], v.body),
});
export const getOrgs = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getOrgsOp, [], params, undefined, signal);
export const getOrgsKey = (params?: QueryParams) => cacheKey(getOrgsOp, [], params);
export const getOrgsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getOrgsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgs<T>(params, signal),
});
export const postOrgs = <T = unknown>(body: Record<string, unknown>, signal?: AbortSignal): Promise<T> =>
  call<T>(postOrgsOp, [], undefined, body, signal);
export const postOrgsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: Record<string, unknown> }) => postOrgs<T>(v.body),
});
export const postOrgsProvision = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postOrgsProvisionOp, [], undefined, body, signal);
export const postOrgsProvisionMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postOrgsProvision<T>(v.body),
});
export const getOrgsTemplates = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getOrgsTemplatesOp, [], undefined, undefined, signal);
export const getOrgsTemplatesKey = () => cacheKey(getOrgsTemplatesOp, [], undefined);
export const getOrgsTemplatesQuery = <T = unknown>() => ({
  queryKey: getOrgsTemplatesKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsTemplates<T>(signal),
});
export const getOrgsByOrgId = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getOrgsByOrgIdOp, [orgId], undefined, undefined, signal);
export const getOrgsByOrgIdKey = (orgId: PathArg) => cacheKey(getOrgsByOrgIdOp, [orgId], undefined);
export const getOrgsByOrgIdQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getOrgsByOrgIdKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgId<T>(orgId, signal),
});
export const patchOrgsByOrgId = <T = unknown>(orgId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchOrgsByOrgIdOp, [orgId], undefined, body, signal);
export const patchOrgsByOrgIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchOrgsByOrgId<T>(v.path[0], v.body),
});
export const deleteOrgsByOrgId = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteOrgsByOrgIdOp, [orgId], undefined, undefined, signal);
export const deleteOrgsByOrgIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteOrgsByOrgId<T>(v.path[0]),
});
export const getOrgsByOrgIdBookingQr = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getOrgsByOrgIdBookingQrOp, [orgId], params, undefined, signal);
export const getOrgsByOrgIdBookingQrKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getOrgsByOrgIdBookingQrOp, [orgId], params);
export const getOrgsByOrgIdBookingQrQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getOrgsByOrgIdBookingQrKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgIdBookingQr<T>(orgId, params, signal),
});
export const putOrgsByOrgIdCardImage = <T = unknown>(orgId: PathArg, body: Record<string, unknown>, signal?: AbortSignal): Promise<T> =>
  call<T>(putOrgsByOrgIdCardImageOp, [orgId], undefined, body, signal);
export const putOrgsByOrgIdCardImageMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: Record<string, unknown> }) => putOrgsByOrgIdCardImage<T>(v.path[0], v.body),
});
export const getOrgsByOrgIdLinksPage = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getOrgsByOrgIdLinksPageOp, [orgId], undefined, undefined, signal);
export const getOrgsByOrgIdLinksPageKey = (orgId: PathArg) => cacheKey(getOrgsByOrgIdLinksPageOp, [orgId], undefined);
export const getOrgsByOrgIdLinksPageQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getOrgsByOrgIdLinksPageKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgIdLinksPage<T>(orgId, signal),
});
export const putOrgsByOrgIdLinksPage = <T = unknown>(orgId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putOrgsByOrgIdLinksPageOp, [orgId], undefined, body, signal);
export const putOrgsByOrgIdLinksPageMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putOrgsByOrgIdLinksPage<T>(v.path[0], v.body),
});
export const getOrgsByOrgIdLinksQr = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getOrgsByOrgIdLinksQrOp, [orgId], params, undefined, signal);
export const getOrgsByOrgIdLinksQrKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getOrgsByOrgIdLinksQrOp, [orgId], params);
export const getOrgsByOrgIdLinksQrQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getOrgsByOrgIdLinksQrKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgIdLinksQr<T>(orgId, params, signal),
});
export const putOrgsByOrgIdLogo = <T = unknown>(orgId: PathArg, body: Record<string, unknown>, signal?: AbortSignal): Promise<T> =>
  call<T>(putOrgsByOrgIdLogoOp, [orgId], undefined, body, signal);
export const putOrgsByOrgIdLogoMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: Record<string, unknown> }) => putOrgsByOrgIdLogo<T>(v.path[0], v.body),
});
export const getOrgsByOrgIdLoyaltyQr = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getOrgsByOrgIdLoyaltyQrOp, [orgId], params, undefined, signal);
export const getOrgsByOrgIdLoyaltyQrKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getOrgsByOrgIdLoyaltyQrOp, [orgId], params);
export const getOrgsByOrgIdLoyaltyQrQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getOrgsByOrgIdLoyaltyQrKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgIdLoyaltyQr<T>(orgId, params, signal),
});
export const getOrgsByOrgIdOnboarding = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getOrgsByOrgIdOnboardingOp, [orgId], undefined, undefined, signal);
export const getOrgsByOrgIdOnboardingKey = (orgId: PathArg) => cacheKey(getOrgsByOrgIdOnboardingOp, [orgId], undefined);
export const getOrgsByOrgIdOnboardingQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getOrgsByOrgIdOnboardingKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgIdOnboarding<T>(orgId, signal),
});
export const postOrgsByOrgIdOnboardingComplete = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postOrgsByOrgIdOnboardingCompleteOp, [orgId], undefined, undefined, signal);
export const postOrgsByOrgIdOnboardingCompleteMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postOrgsByOrgIdOnboardingComplete<T>(v.path[0]),
});
export const getOrgsByOrgIdQr = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getOrgsByOrgIdQrOp, [orgId], params, undefined, signal);
export const getOrgsByOrgIdQrKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getOrgsByOrgIdQrOp, [orgId], params);
export const getOrgsByOrgIdQrQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getOrgsByOrgIdQrKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getOrgsByOrgIdQr<T>(orgId, params, signal),
});
export const getPackagingRules = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getPackagingRulesOp, [], undefined, undefined, signal);
export const getPackagingRulesKey = () => cacheKey(getPackagingRulesOp, [], undefined);
export const getPackagingRulesQuery = <T = unknown>() => ({
  queryKey: getPackagingRulesKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPackagingRules<T>(signal),
});
export const postPackagingRules = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postPackagingRulesOp, [], undefined, body, signal);
export const postPackagingRulesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postPackagingRules<T>(v.body),
});
export const postPackagingRulesApply = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(postPackagingRulesApplyOp, [], undefined, undefined, signal);
export const postPackagingRulesApplyMutation = <T = unknown>() => ({
  mutationFn: (_v?: void) => postPackagingRulesApply<T>(),
});
export const patchPackagingRulesByRuleId = <T = unknown>(ruleId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchPackagingRulesByRuleIdOp, [ruleId], undefined, body, signal);
export const patchPackagingRulesByRuleIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchPackagingRulesByRuleId<T>(v.path[0], v.body),
});
export const deletePackagingRulesByRuleId = <T = unknown>(ruleId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deletePackagingRulesByRuleIdOp, [ruleId], undefined, undefined, signal);
export const deletePackagingRulesByRuleIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deletePackagingRulesByRuleId<T>(v.path[0]),
});
export const getPaymentMethods = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getPaymentMethodsOp, [], undefined, undefined, signal);
export const getPaymentMethodsKey = () => cacheKey(getPaymentMethodsOp, [], undefined);
export const getPaymentMethodsQuery = <T = unknown>() => ({
  queryKey: getPaymentMethodsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPaymentMethods<T>(signal),
});
export const postPaymentMethods = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postPaymentMethodsOp, [], undefined, body, signal);
export const postPaymentMethodsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postPaymentMethods<T>(v.body),
});
export const getPaymentMethodsAvailability = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getPaymentMethodsAvailabilityOp, [], params, undefined, signal);
export const getPaymentMethodsAvailabilityKey = (params?: QueryParams) => cacheKey(getPaymentMethodsAvailabilityOp, [], params);
export const getPaymentMethodsAvailabilityQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getPaymentMethodsAvailabilityKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPaymentMethodsAvailability<T>(params, signal),
});
export const putPaymentMethodsAvailabilityBranchesByBranchId = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putPaymentMethodsAvailabilityBranchesByBranchIdOp, [branchId], undefined, body, signal);
export const putPaymentMethodsAvailabilityBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putPaymentMethodsAvailabilityBranchesByBranchId<T>(v.path[0], v.body),
});
export const putPaymentMethodsAvailabilityDevicesByDeviceId = <T = unknown>(deviceId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putPaymentMethodsAvailabilityDevicesByDeviceIdOp, [deviceId], undefined, body, signal);
export const putPaymentMethodsAvailabilityDevicesByDeviceIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putPaymentMethodsAvailabilityDevicesByDeviceId<T>(v.path[0], v.body),
});
export const putPaymentMethodsAvailabilityUsersByUserId = <T = unknown>(userId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putPaymentMethodsAvailabilityUsersByUserIdOp, [userId], undefined, body, signal);
export const putPaymentMethodsAvailabilityUsersByUserIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putPaymentMethodsAvailabilityUsersByUserId<T>(v.path[0], v.body),
});
export const putPaymentMethodsByMethodId = <T = unknown>(methodId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putPaymentMethodsByMethodIdOp, [methodId], undefined, body, signal);
export const putPaymentMethodsByMethodIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putPaymentMethodsByMethodId<T>(v.path[0], v.body),
});
export const postPaymentMethodsByMethodIdActivate = <T = unknown>(methodId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postPaymentMethodsByMethodIdActivateOp, [methodId], undefined, undefined, signal);
export const postPaymentMethodsByMethodIdActivateMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postPaymentMethodsByMethodIdActivate<T>(v.path[0]),
});
export const postPaymentMethodsByMethodIdDeactivate = <T = unknown>(methodId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postPaymentMethodsByMethodIdDeactivateOp, [methodId], undefined, undefined, signal);
export const postPaymentMethodsByMethodIdDeactivateMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postPaymentMethodsByMethodIdDeactivate<T>(v.path[0]),
});
export const getPublicOrgsBrand = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getPublicOrgsBrandOp, [], params, undefined, signal);
export const getPublicOrgsBrandKey = (params?: QueryParams) => cacheKey(getPublicOrgsBrandOp, [], params);
export const getPublicOrgsBrandQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getPublicOrgsBrandKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPublicOrgsBrand<T>(params, signal),
});
export const getPublicOrgsLinks = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getPublicOrgsLinksOp, [], params, undefined, signal);
export const getPublicOrgsLinksKey = (params?: QueryParams) => cacheKey(getPublicOrgsLinksOp, [], params);
export const getPublicOrgsLinksQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getPublicOrgsLinksKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPublicOrgsLinks<T>(params, signal),
});
export const postPublicSignup = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postPublicSignupOp, [], undefined, body, signal);
export const postPublicSignupMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postPublicSignup<T>(v.body),
});
export const postPublicSignupOtp = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postPublicSignupOtpOp, [], undefined, body, signal);
export const postPublicSignupOtpMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postPublicSignupOtp<T>(v.body),
});
export const postPublicSignupVerify = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postPublicSignupVerifyOp, [], undefined, body, signal);
export const postPublicSignupVerifyMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postPublicSignupVerify<T>(v.body),
});
export const getPurchasingBranchesByBranchIdOrders = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getPurchasingBranchesByBranchIdOrdersOp, [branchId], params, undefined, signal);
export const getPurchasingBranchesByBranchIdOrdersKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getPurchasingBranchesByBranchIdOrdersOp, [branchId], params);
export const getPurchasingBranchesByBranchIdOrdersQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getPurchasingBranchesByBranchIdOrdersKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPurchasingBranchesByBranchIdOrders<T>(branchId, params, signal),
});
export const postPurchasingBranchesByBranchIdOrders = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postPurchasingBranchesByBranchIdOrdersOp, [branchId], undefined, body, signal);
export const postPurchasingBranchesByBranchIdOrdersMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postPurchasingBranchesByBranchIdOrders<T>(v.path[0], v.body),
});
export const getPurchasingBranchesByBranchIdReorderSuggestions = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getPurchasingBranchesByBranchIdReorderSuggestionsOp, [branchId], undefined, undefined, signal);
export const getPurchasingBranchesByBranchIdReorderSuggestionsKey = (branchId: PathArg) => cacheKey(getPurchasingBranchesByBranchIdReorderSuggestionsOp, [branchId], undefined);
export const getPurchasingBranchesByBranchIdReorderSuggestionsQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getPurchasingBranchesByBranchIdReorderSuggestionsKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPurchasingBranchesByBranchIdReorderSuggestions<T>(branchId, signal),
});
export const getPurchasingOrdersByOrderId = <T = unknown>(orderId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getPurchasingOrdersByOrderIdOp, [orderId], undefined, undefined, signal);
export const getPurchasingOrdersByOrderIdKey = (orderId: PathArg) => cacheKey(getPurchasingOrdersByOrderIdOp, [orderId], undefined);
export const getPurchasingOrdersByOrderIdQuery = <T = unknown>(orderId: PathArg) => ({
  queryKey: getPurchasingOrdersByOrderIdKey(orderId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPurchasingOrdersByOrderId<T>(orderId, signal),
});
export const postPurchasingOrdersByOrderIdCancel = <T = unknown>(orderId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postPurchasingOrdersByOrderIdCancelOp, [orderId], undefined, undefined, signal);
export const postPurchasingOrdersByOrderIdCancelMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postPurchasingOrdersByOrderIdCancel<T>(v.path[0]),
});
export const getPurchasingOrdersByOrderIdReceipts = <T = unknown>(orderId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getPurchasingOrdersByOrderIdReceiptsOp, [orderId], undefined, undefined, signal);
export const getPurchasingOrdersByOrderIdReceiptsKey = (orderId: PathArg) => cacheKey(getPurchasingOrdersByOrderIdReceiptsOp, [orderId], undefined);
export const getPurchasingOrdersByOrderIdReceiptsQuery = <T = unknown>(orderId: PathArg) => ({
  queryKey: getPurchasingOrdersByOrderIdReceiptsKey(orderId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPurchasingOrdersByOrderIdReceipts<T>(orderId, signal),
});
export const postPurchasingOrdersByOrderIdReceive = <T = unknown>(orderId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postPurchasingOrdersByOrderIdReceiveOp, [orderId], undefined, body, signal);
export const postPurchasingOrdersByOrderIdReceiveMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postPurchasingOrdersByOrderIdReceive<T>(v.path[0], v.body),
});
export const postPurchasingOrdersByOrderIdSubmit = <T = unknown>(orderId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postPurchasingOrdersByOrderIdSubmitOp, [orderId], undefined, undefined, signal);
export const postPurchasingOrdersByOrderIdSubmitMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postPurchasingOrdersByOrderIdSubmit<T>(v.path[0]),
});
export const getPurchasingOrgsByOrgIdOrders = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getPurchasingOrgsByOrgIdOrdersOp, [orgId], params, undefined, signal);
export const getPurchasingOrgsByOrgIdOrdersKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getPurchasingOrgsByOrgIdOrdersOp, [orgId], params);
export const getPurchasingOrgsByOrgIdOrdersQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getPurchasingOrgsByOrgIdOrdersKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPurchasingOrgsByOrgIdOrders<T>(orgId, params, signal),
});
export const getPurchasingOrgsByOrgIdSuppliers = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getPurchasingOrgsByOrgIdSuppliersOp, [orgId], undefined, undefined, signal);
export const getPurchasingOrgsByOrgIdSuppliersKey = (orgId: PathArg) => cacheKey(getPurchasingOrgsByOrgIdSuppliersOp, [orgId], undefined);
export const getPurchasingOrgsByOrgIdSuppliersQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getPurchasingOrgsByOrgIdSuppliersKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getPurchasingOrgsByOrgIdSuppliers<T>(orgId, signal),
});
export const postPurchasingOrgsByOrgIdSuppliers = <T = unknown>(orgId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postPurchasingOrgsByOrgIdSuppliersOp, [orgId], undefined, body, signal);
export const postPurchasingOrgsByOrgIdSuppliersMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postPurchasingOrgsByOrgIdSuppliers<T>(v.path[0], v.body),
});
export const patchPurchasingSuppliersBySupplierId = <T = unknown>(supplierId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchPurchasingSuppliersBySupplierIdOp, [supplierId], undefined, body, signal);
export const patchPurchasingSuppliersBySupplierIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchPurchasingSuppliersBySupplierId<T>(v.path[0], v.body),
});
export const deletePurchasingSuppliersBySupplierId = <T = unknown>(supplierId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deletePurchasingSuppliersBySupplierIdOp, [supplierId], undefined, undefined, signal);
export const deletePurchasingSuppliersBySupplierIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deletePurchasingSuppliersBySupplierId<T>(v.path[0]),
});
export const getRecipeBases = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getRecipeBasesOp, [], undefined, undefined, signal);
export const getRecipeBasesKey = () => cacheKey(getRecipeBasesOp, [], undefined);
export const getRecipeBasesQuery = <T = unknown>() => ({
  queryKey: getRecipeBasesKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getRecipeBases<T>(signal),
});
export const postRecipeBases = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postRecipeBasesOp, [], undefined, body, signal);
export const postRecipeBasesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postRecipeBases<T>(v.body),
});
export const patchRecipeBasesByBaseId = <T = unknown>(baseId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchRecipeBasesByBaseIdOp, [baseId], undefined, body, signal);
export const patchRecipeBasesByBaseIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchRecipeBasesByBaseId<T>(v.path[0], v.body),
});
export const deleteRecipeBasesByBaseId = <T = unknown>(baseId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteRecipeBasesByBaseIdOp, [baseId], undefined, undefined, signal);
export const deleteRecipeBasesByBaseIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteRecipeBasesByBaseId<T>(v.path[0]),
});
export const putRecipeBasesByBaseIdLines = <T = unknown>(baseId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putRecipeBasesByBaseIdLinesOp, [baseId], undefined, body, signal);
export const putRecipeBasesByBaseIdLinesMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putRecipeBasesByBaseIdLines<T>(v.path[0], v.body),
});
export const getRecipeBasesByBaseIdUsage = <T = unknown>(baseId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getRecipeBasesByBaseIdUsageOp, [baseId], undefined, undefined, signal);
export const getRecipeBasesByBaseIdUsageKey = (baseId: PathArg) => cacheKey(getRecipeBasesByBaseIdUsageOp, [baseId], undefined);
export const getRecipeBasesByBaseIdUsageQuery = <T = unknown>(baseId: PathArg) => ({
  queryKey: getRecipeBasesByBaseIdUsageKey(baseId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getRecipeBasesByBaseIdUsage<T>(baseId, signal),
});
export const getRecipesAddonsByAddonId = <T = unknown>(addonId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getRecipesAddonsByAddonIdOp, [addonId], undefined, undefined, signal);
export const getRecipesAddonsByAddonIdKey = (addonId: PathArg) => cacheKey(getRecipesAddonsByAddonIdOp, [addonId], undefined);
export const getRecipesAddonsByAddonIdQuery = <T = unknown>(addonId: PathArg) => ({
  queryKey: getRecipesAddonsByAddonIdKey(addonId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getRecipesAddonsByAddonId<T>(addonId, signal),
});
export const getRecipesStepPresets = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getRecipesStepPresetsOp, [], undefined, undefined, signal);
export const getRecipesStepPresetsKey = () => cacheKey(getRecipesStepPresetsOp, [], undefined);
export const getRecipesStepPresetsQuery = <T = unknown>() => ({
  queryKey: getRecipesStepPresetsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getRecipesStepPresets<T>(signal),
});
export const putRecipesStepsByStepId = <T = unknown>(stepId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putRecipesStepsByStepIdOp, [stepId], undefined, body, signal);
export const putRecipesStepsByStepIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putRecipesStepsByStepId<T>(v.path[0], v.body),
});
export const getReportsBranchesByBranchIdAddons = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdAddonsOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdAddonsKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdAddonsOp, [branchId], params);
export const getReportsBranchesByBranchIdAddonsQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdAddonsKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdAddons<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdChannelBreakdown = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdChannelBreakdownOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdChannelBreakdownKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdChannelBreakdownOp, [branchId], params);
export const getReportsBranchesByBranchIdChannelBreakdownQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdChannelBreakdownKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdChannelBreakdown<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdConsumption = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdConsumptionOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdConsumptionKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdConsumptionOp, [branchId], params);
export const getReportsBranchesByBranchIdConsumptionQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdConsumptionKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdConsumption<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdDeliverySales = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdDeliverySalesOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdDeliverySalesKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdDeliverySalesOp, [branchId], params);
export const getReportsBranchesByBranchIdDeliverySalesQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdDeliverySalesKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdDeliverySales<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdInventoryValuation = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdInventoryValuationOp, [branchId], undefined, undefined, signal);
export const getReportsBranchesByBranchIdInventoryValuationKey = (branchId: PathArg) => cacheKey(getReportsBranchesByBranchIdInventoryValuationOp, [branchId], undefined);
export const getReportsBranchesByBranchIdInventoryValuationQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getReportsBranchesByBranchIdInventoryValuationKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdInventoryValuation<T>(branchId, signal),
});
export const getReportsBranchesByBranchIdItemsCombined = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdItemsCombinedOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdItemsCombinedKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdItemsCombinedOp, [branchId], params);
export const getReportsBranchesByBranchIdItemsCombinedQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdItemsCombinedKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdItemsCombined<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdLowStock = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdLowStockOp, [branchId], undefined, undefined, signal);
export const getReportsBranchesByBranchIdLowStockKey = (branchId: PathArg) => cacheKey(getReportsBranchesByBranchIdLowStockOp, [branchId], undefined);
export const getReportsBranchesByBranchIdLowStockQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getReportsBranchesByBranchIdLowStockKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdLowStock<T>(branchId, signal),
});
export const getReportsBranchesByBranchIdMaterialCostTrend = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdMaterialCostTrendOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdMaterialCostTrendKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdMaterialCostTrendOp, [branchId], params);
export const getReportsBranchesByBranchIdMaterialCostTrendQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdMaterialCostTrendKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdMaterialCostTrend<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdPoLeadTime = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdPoLeadTimeOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdPoLeadTimeKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdPoLeadTimeOp, [branchId], params);
export const getReportsBranchesByBranchIdPoLeadTimeQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdPoLeadTimeKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdPoLeadTime<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdSales = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdSalesOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdSalesKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdSalesOp, [branchId], params);
export const getReportsBranchesByBranchIdSalesQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdSalesKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdSales<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdSalesPeakDays = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdSalesPeakDaysOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdSalesPeakDaysKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdSalesPeakDaysOp, [branchId], params);
export const getReportsBranchesByBranchIdSalesPeakDaysQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdSalesPeakDaysKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdSalesPeakDays<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdSalesPeakHours = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdSalesPeakHoursOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdSalesPeakHoursKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdSalesPeakHoursOp, [branchId], params);
export const getReportsBranchesByBranchIdSalesPeakHoursQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdSalesPeakHoursKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdSalesPeakHours<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdSalesTimeseries = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdSalesTimeseriesOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdSalesTimeseriesKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdSalesTimeseriesOp, [branchId], params);
export const getReportsBranchesByBranchIdSalesTimeseriesQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdSalesTimeseriesKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdSalesTimeseries<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdShrinkage = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdShrinkageOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdShrinkageKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdShrinkageOp, [branchId], params);
export const getReportsBranchesByBranchIdShrinkageQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdShrinkageKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdShrinkage<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdSupplierSpend = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdSupplierSpendOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdSupplierSpendKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdSupplierSpendOp, [branchId], params);
export const getReportsBranchesByBranchIdSupplierSpendQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdSupplierSpendKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdSupplierSpend<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdTellers = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdTellersOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdTellersKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdTellersOp, [branchId], params);
export const getReportsBranchesByBranchIdTellersQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdTellersKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdTellers<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdTills = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdTillsOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdTillsKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdTillsOp, [branchId], params);
export const getReportsBranchesByBranchIdTillsQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdTillsKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdTills<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdWaiters = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdWaitersOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdWaitersKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdWaitersOp, [branchId], params);
export const getReportsBranchesByBranchIdWaitersQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdWaitersKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdWaiters<T>(branchId, params, signal),
});
export const getReportsBranchesByBranchIdWasteReport = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBranchesByBranchIdWasteReportOp, [branchId], params, undefined, signal);
export const getReportsBranchesByBranchIdWasteReportKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getReportsBranchesByBranchIdWasteReportOp, [branchId], params);
export const getReportsBranchesByBranchIdWasteReportQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBranchesByBranchIdWasteReportKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBranchesByBranchIdWasteReport<T>(branchId, params, signal),
});
export const getReportsBundles = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBundlesOp, [], params, undefined, signal);
export const getReportsBundlesKey = (params?: QueryParams) => cacheKey(getReportsBundlesOp, [], params);
export const getReportsBundlesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getReportsBundlesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBundles<T>(params, signal),
});
export const getReportsBundlesCombosByComboIdMix = <T = unknown>(comboId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsBundlesCombosByComboIdMixOp, [comboId], params, undefined, signal);
export const getReportsBundlesCombosByComboIdMixKey = (comboId: PathArg, params?: QueryParams) => cacheKey(getReportsBundlesCombosByComboIdMixOp, [comboId], params);
export const getReportsBundlesCombosByComboIdMixQuery = <T = unknown>(comboId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsBundlesCombosByComboIdMixKey(comboId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsBundlesCombosByComboIdMix<T>(comboId, params, signal),
});
export const getReportsOrgsByOrgIdAttendanceCorrectionsAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdAttendanceCorrectionsAuditOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdAttendanceCorrectionsAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdAttendanceCorrectionsAuditOp, [orgId], params);
export const getReportsOrgsByOrgIdAttendanceCorrectionsAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdAttendanceCorrectionsAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdAttendanceCorrectionsAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdComparison = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdComparisonOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdComparisonKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdComparisonOp, [orgId], params);
export const getReportsOrgsByOrgIdComparisonQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdComparisonKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdComparison<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdConsumption = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdConsumptionOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdConsumptionKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdConsumptionOp, [orgId], params);
export const getReportsOrgsByOrgIdConsumptionQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdConsumptionKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdConsumption<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdDeductionOverridesAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdDeductionOverridesAuditOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdDeductionOverridesAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdDeductionOverridesAuditOp, [orgId], params);
export const getReportsOrgsByOrgIdDeductionOverridesAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdDeductionOverridesAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdDeductionOverridesAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdDiscountsAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdDiscountsAuditOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdDiscountsAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdDiscountsAuditOp, [orgId], params);
export const getReportsOrgsByOrgIdDiscountsAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdDiscountsAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdDiscountsAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdInventoryValuation = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdInventoryValuationOp, [orgId], undefined, undefined, signal);
export const getReportsOrgsByOrgIdInventoryValuationKey = (orgId: PathArg) => cacheKey(getReportsOrgsByOrgIdInventoryValuationOp, [orgId], undefined);
export const getReportsOrgsByOrgIdInventoryValuationQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getReportsOrgsByOrgIdInventoryValuationKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdInventoryValuation<T>(orgId, signal),
});
export const getReportsOrgsByOrgIdLowStock = <T = unknown>(orgId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdLowStockOp, [orgId], undefined, undefined, signal);
export const getReportsOrgsByOrgIdLowStockKey = (orgId: PathArg) => cacheKey(getReportsOrgsByOrgIdLowStockOp, [orgId], undefined);
export const getReportsOrgsByOrgIdLowStockQuery = <T = unknown>(orgId: PathArg) => ({
  queryKey: getReportsOrgsByOrgIdLowStockKey(orgId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdLowStock<T>(orgId, signal),
});
export const getReportsOrgsByOrgIdLoyaltyAdjustmentsAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdLoyaltyAdjustmentsAuditOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdLoyaltyAdjustmentsAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdLoyaltyAdjustmentsAuditOp, [orgId], params);
export const getReportsOrgsByOrgIdLoyaltyAdjustmentsAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdLoyaltyAdjustmentsAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdLoyaltyAdjustmentsAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdManualDeductionsAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdManualDeductionsAuditOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdManualDeductionsAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdManualDeductionsAuditOp, [orgId], params);
export const getReportsOrgsByOrgIdManualDeductionsAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdManualDeductionsAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdManualDeductionsAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdMaterialCostTrend = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdMaterialCostTrendOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdMaterialCostTrendKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdMaterialCostTrendOp, [orgId], params);
export const getReportsOrgsByOrgIdMaterialCostTrendQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdMaterialCostTrendKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdMaterialCostTrend<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdPoLeadTime = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdPoLeadTimeOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdPoLeadTimeKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdPoLeadTimeOp, [orgId], params);
export const getReportsOrgsByOrgIdPoLeadTimeQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdPoLeadTimeKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdPoLeadTime<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdPriceOverrides = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdPriceOverridesOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdPriceOverridesKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdPriceOverridesOp, [orgId], params);
export const getReportsOrgsByOrgIdPriceOverridesQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdPriceOverridesKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdPriceOverrides<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdRefundsAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdRefundsAuditOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdRefundsAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdRefundsAuditOp, [orgId], params);
export const getReportsOrgsByOrgIdRefundsAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdRefundsAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdRefundsAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdShrinkage = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdShrinkageOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdShrinkageKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdShrinkageOp, [orgId], params);
export const getReportsOrgsByOrgIdShrinkageQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdShrinkageKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdShrinkage<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdSupplierSpend = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdSupplierSpendOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdSupplierSpendKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdSupplierSpendOp, [orgId], params);
export const getReportsOrgsByOrgIdSupplierSpendQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdSupplierSpendKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdSupplierSpend<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdTax = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdTaxOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdTaxKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdTaxOp, [orgId], params);
export const getReportsOrgsByOrgIdTaxQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdTaxKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdTax<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdVoidsAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdVoidsAuditOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdVoidsAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdVoidsAuditOp, [orgId], params);
export const getReportsOrgsByOrgIdVoidsAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdVoidsAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdVoidsAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdWaiversAudit = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdWaiversAuditOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdWaiversAuditKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdWaiversAuditOp, [orgId], params);
export const getReportsOrgsByOrgIdWaiversAuditQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdWaiversAuditKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdWaiversAudit<T>(orgId, params, signal),
});
export const getReportsOrgsByOrgIdWasteReport = <T = unknown>(orgId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsOrgsByOrgIdWasteReportOp, [orgId], params, undefined, signal);
export const getReportsOrgsByOrgIdWasteReportKey = (orgId: PathArg, params?: QueryParams) => cacheKey(getReportsOrgsByOrgIdWasteReportOp, [orgId], params);
export const getReportsOrgsByOrgIdWasteReportQuery = <T = unknown>(orgId: PathArg, params?: QueryParams) => ({
  queryKey: getReportsOrgsByOrgIdWasteReportKey(orgId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsOrgsByOrgIdWasteReport<T>(orgId, params, signal),
});
export const getReportsTillsByTillIdDeductions = <T = unknown>(tillId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsTillsByTillIdDeductionsOp, [tillId], undefined, undefined, signal);
export const getReportsTillsByTillIdDeductionsKey = (tillId: PathArg) => cacheKey(getReportsTillsByTillIdDeductionsOp, [tillId], undefined);
export const getReportsTillsByTillIdDeductionsQuery = <T = unknown>(tillId: PathArg) => ({
  queryKey: getReportsTillsByTillIdDeductionsKey(tillId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsTillsByTillIdDeductions<T>(tillId, signal),
});
export const getReportsTillsByTillIdSummary = <T = unknown>(tillId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getReportsTillsByTillIdSummaryOp, [tillId], undefined, undefined, signal);
export const getReportsTillsByTillIdSummaryKey = (tillId: PathArg) => cacheKey(getReportsTillsByTillIdSummaryOp, [tillId], undefined);
export const getReportsTillsByTillIdSummaryQuery = <T = unknown>(tillId: PathArg) => ({
  queryKey: getReportsTillsByTillIdSummaryKey(tillId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getReportsTillsByTillIdSummary<T>(tillId, signal),
});
export const getSettingsCombos = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getSettingsCombosOp, [], undefined, undefined, signal);
export const getSettingsCombosKey = () => cacheKey(getSettingsCombosOp, [], undefined);
export const getSettingsCombosQuery = <T = unknown>() => ({
  queryKey: getSettingsCombosKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getSettingsCombos<T>(signal),
});
export const putSettingsCombos = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putSettingsCombosOp, [], undefined, body, signal);
export const putSettingsCombosMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putSettingsCombos<T>(v.body),
});
export const putSettingsCombosBranchesByBranchId = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putSettingsCombosBranchesByBranchIdOp, [branchId], undefined, body, signal);
export const putSettingsCombosBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putSettingsCombosBranchesByBranchId<T>(v.path[0], v.body),
});
export const deleteSettingsCombosBranchesByBranchId = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteSettingsCombosBranchesByBranchIdOp, [branchId], undefined, undefined, signal);
export const deleteSettingsCombosBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteSettingsCombosBranchesByBranchId<T>(v.path[0]),
});
export const getStaffPoolDrinks = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffPoolDrinksOp, [], params, undefined, signal);
export const getStaffPoolDrinksKey = (params?: QueryParams) => cacheKey(getStaffPoolDrinksOp, [], params);
export const getStaffPoolDrinksQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffPoolDrinksKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPoolDrinks<T>(params, signal),
});
export const getStaffPoolDrinksSummary = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffPoolDrinksSummaryOp, [], params, undefined, signal);
export const getStaffPoolDrinksSummaryKey = (params?: QueryParams) => cacheKey(getStaffPoolDrinksSummaryOp, [], params);
export const getStaffPoolDrinksSummaryQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffPoolDrinksSummaryKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPoolDrinksSummary<T>(params, signal),
});
export const getStaffPoolSettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffPoolSettingsOp, [], params, undefined, signal);
export const getStaffPoolSettingsKey = (params?: QueryParams) => cacheKey(getStaffPoolSettingsOp, [], params);
export const getStaffPoolSettingsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffPoolSettingsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPoolSettings<T>(params, signal),
});
export const putStaffPoolSettings = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putStaffPoolSettingsOp, [], undefined, body, signal);
export const putStaffPoolSettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putStaffPoolSettings<T>(v.body),
});
export const deleteStaffPoolSettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteStaffPoolSettingsOp, [], params, undefined, signal);
export const deleteStaffPoolSettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams }) => deleteStaffPoolSettings<T>(v.params),
});
export const getStaffPoolToday = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffPoolTodayOp, [], params, undefined, signal);
export const getStaffPoolTodayKey = (params?: QueryParams) => cacheKey(getStaffPoolTodayOp, [], params);
export const getStaffPoolTodayQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffPoolTodayKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPoolToday<T>(params, signal),
});
export const getStaffAdjustments = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffAdjustmentsOp, [], params, undefined, signal);
export const getStaffAdjustmentsKey = (params?: QueryParams) => cacheKey(getStaffAdjustmentsOp, [], params);
export const getStaffAdjustmentsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffAdjustmentsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffAdjustments<T>(params, signal),
});
export const postStaffAdjustments = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffAdjustmentsOp, [], undefined, body, signal);
export const postStaffAdjustmentsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffAdjustments<T>(v.body),
});
export const patchStaffAdjustmentsByKindByIdDecision = <T = unknown>(kind: PathArg, id: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffAdjustmentsByKindByIdDecisionOp, [kind, id], undefined, body, signal);
export const patchStaffAdjustmentsByKindByIdDecisionMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => patchStaffAdjustmentsByKindByIdDecision<T>(v.path[0], v.path[1], v.body),
});
export const postStaffAdjustmentsByKindByIdStop = <T = unknown>(kind: PathArg, id: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffAdjustmentsByKindByIdStopOp, [kind, id], undefined, body, signal);
export const postStaffAdjustmentsByKindByIdStopMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => postStaffAdjustmentsByKindByIdStop<T>(v.path[0], v.path[1], v.body),
});
export const postStaffAdvancesRecord = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffAdvancesRecordOp, [], undefined, body, signal);
export const postStaffAdvancesRecordMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffAdvancesRecord<T>(v.body),
});
export const patchStaffAdvancesByAdvanceIdReview = <T = unknown>(advanceId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffAdvancesByAdvanceIdReviewOp, [advanceId], undefined, body, signal);
export const patchStaffAdvancesByAdvanceIdReviewMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffAdvancesByAdvanceIdReview<T>(v.path[0], v.body),
});
export const getStaffAttendance = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffAttendanceOp, [], params, undefined, signal);
export const getStaffAttendanceKey = (params?: QueryParams) => cacheKey(getStaffAttendanceOp, [], params);
export const getStaffAttendanceQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffAttendanceKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffAttendance<T>(params, signal),
});
export const postStaffAttendance = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffAttendanceOp, [], undefined, body, signal);
export const postStaffAttendanceMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffAttendance<T>(v.body),
});
export const postStaffAttendancePunch = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffAttendancePunchOp, [], undefined, body, signal);
export const postStaffAttendancePunchMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffAttendancePunch<T>(v.body),
});
export const getStaffAttendanceSettings = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffAttendanceSettingsOp, [], params, undefined, signal);
export const getStaffAttendanceSettingsKey = (params?: QueryParams) => cacheKey(getStaffAttendanceSettingsOp, [], params);
export const getStaffAttendanceSettingsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffAttendanceSettingsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffAttendanceSettings<T>(params, signal),
});
export const putStaffAttendanceSettings = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putStaffAttendanceSettingsOp, [], undefined, body, signal);
export const putStaffAttendanceSettingsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putStaffAttendanceSettings<T>(v.body),
});
export const getStaffAttendanceSettingsBranches = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffAttendanceSettingsBranchesOp, [], undefined, undefined, signal);
export const getStaffAttendanceSettingsBranchesKey = () => cacheKey(getStaffAttendanceSettingsBranchesOp, [], undefined);
export const getStaffAttendanceSettingsBranchesQuery = <T = unknown>() => ({
  queryKey: getStaffAttendanceSettingsBranchesKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffAttendanceSettingsBranches<T>(signal),
});
export const deleteStaffAttendanceSettingsBranchesByBranchId = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteStaffAttendanceSettingsBranchesByBranchIdOp, [branchId], undefined, undefined, signal);
export const deleteStaffAttendanceSettingsBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffAttendanceSettingsBranchesByBranchId<T>(v.path[0]),
});
export const getStaffAttendanceSummary = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffAttendanceSummaryOp, [], params, undefined, signal);
export const getStaffAttendanceSummaryKey = (params?: QueryParams) => cacheKey(getStaffAttendanceSummaryOp, [], params);
export const getStaffAttendanceSummaryQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffAttendanceSummaryKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffAttendanceSummary<T>(params, signal),
});
export const patchStaffAttendanceByRecordId = <T = unknown>(recordId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffAttendanceByRecordIdOp, [recordId], undefined, body, signal);
export const patchStaffAttendanceByRecordIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffAttendanceByRecordId<T>(v.path[0], v.body),
});
export const patchStaffAttendanceByRecordIdCover = <T = unknown>(recordId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffAttendanceByRecordIdCoverOp, [recordId], undefined, body, signal);
export const patchStaffAttendanceByRecordIdCoverMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffAttendanceByRecordIdCover<T>(v.path[0], v.body),
});
export const patchStaffAttendanceByRecordIdOvertime = <T = unknown>(recordId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffAttendanceByRecordIdOvertimeOp, [recordId], undefined, body, signal);
export const patchStaffAttendanceByRecordIdOvertimeMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffAttendanceByRecordIdOvertime<T>(v.path[0], v.body),
});
export const getStaffDepartments = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffDepartmentsOp, [], undefined, undefined, signal);
export const getStaffDepartmentsKey = () => cacheKey(getStaffDepartmentsOp, [], undefined);
export const getStaffDepartmentsQuery = <T = unknown>() => ({
  queryKey: getStaffDepartmentsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffDepartments<T>(signal),
});
export const postStaffDepartments = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffDepartmentsOp, [], undefined, body, signal);
export const postStaffDepartmentsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffDepartments<T>(v.body),
});
export const deleteStaffDepartmentsByDepartmentId = <T = unknown>(departmentId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteStaffDepartmentsByDepartmentIdOp, [departmentId], undefined, undefined, signal);
export const deleteStaffDepartmentsByDepartmentIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffDepartmentsByDepartmentId<T>(v.path[0]),
});
export const getStaffDisciplineReport = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffDisciplineReportOp, [], params, undefined, signal);
export const getStaffDisciplineReportKey = (params?: QueryParams) => cacheKey(getStaffDisciplineReportOp, [], params);
export const getStaffDisciplineReportQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffDisciplineReportKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffDisciplineReport<T>(params, signal),
});
export const getStaffEmployees = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffEmployeesOp, [], params, undefined, signal);
export const getStaffEmployeesKey = (params?: QueryParams) => cacheKey(getStaffEmployeesOp, [], params);
export const getStaffEmployeesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffEmployeesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffEmployees<T>(params, signal),
});
export const postStaffEmployees = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffEmployeesOp, [], undefined, body, signal);
export const postStaffEmployeesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffEmployees<T>(v.body),
});
export const getStaffEmployeesLinkable = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffEmployeesLinkableOp, [], undefined, undefined, signal);
export const getStaffEmployeesLinkableKey = () => cacheKey(getStaffEmployeesLinkableOp, [], undefined);
export const getStaffEmployeesLinkableQuery = <T = unknown>() => ({
  queryKey: getStaffEmployeesLinkableKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffEmployeesLinkable<T>(signal),
});
export const putStaffEmployeesByEmployeeId = <T = unknown>(employeeId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putStaffEmployeesByEmployeeIdOp, [employeeId], undefined, body, signal);
export const putStaffEmployeesByEmployeeIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putStaffEmployeesByEmployeeId<T>(v.path[0], v.body),
});
export const deleteStaffEmployeesByEmployeeId = <T = unknown>(employeeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteStaffEmployeesByEmployeeIdOp, [employeeId], undefined, undefined, signal);
export const deleteStaffEmployeesByEmployeeIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffEmployeesByEmployeeId<T>(v.path[0]),
});
export const deleteStaffEmployeesByEmployeeIdDevice = <T = unknown>(employeeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteStaffEmployeesByEmployeeIdDeviceOp, [employeeId], undefined, undefined, signal);
export const deleteStaffEmployeesByEmployeeIdDeviceMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffEmployeesByEmployeeIdDevice<T>(v.path[0]),
});
export const putStaffEmployeesByEmployeeIdPreferences = <T = unknown>(employeeId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putStaffEmployeesByEmployeeIdPreferencesOp, [employeeId], undefined, body, signal);
export const putStaffEmployeesByEmployeeIdPreferencesMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putStaffEmployeesByEmployeeIdPreferences<T>(v.path[0], v.body),
});
export const getStaffEmployeesByEmployeeIdPreferencesLog = <T = unknown>(employeeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffEmployeesByEmployeeIdPreferencesLogOp, [employeeId], undefined, undefined, signal);
export const getStaffEmployeesByEmployeeIdPreferencesLogKey = (employeeId: PathArg) => cacheKey(getStaffEmployeesByEmployeeIdPreferencesLogOp, [employeeId], undefined);
export const getStaffEmployeesByEmployeeIdPreferencesLogQuery = <T = unknown>(employeeId: PathArg) => ({
  queryKey: getStaffEmployeesByEmployeeIdPreferencesLogKey(employeeId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffEmployeesByEmployeeIdPreferencesLog<T>(employeeId, signal),
});
export const getStaffExpenseAdvances = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffExpenseAdvancesOp, [], params, undefined, signal);
export const getStaffExpenseAdvancesKey = (params?: QueryParams) => cacheKey(getStaffExpenseAdvancesOp, [], params);
export const getStaffExpenseAdvancesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffExpenseAdvancesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffExpenseAdvances<T>(params, signal),
});
export const postStaffExpenseAdvances = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffExpenseAdvancesOp, [], undefined, body, signal);
export const postStaffExpenseAdvancesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffExpenseAdvances<T>(v.body),
});
export const patchStaffExpenseAdvancesByAdvanceId = <T = unknown>(advanceId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffExpenseAdvancesByAdvanceIdOp, [advanceId], undefined, body, signal);
export const patchStaffExpenseAdvancesByAdvanceIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffExpenseAdvancesByAdvanceId<T>(v.path[0], v.body),
});
export const deleteStaffExpenseAdvancesByAdvanceId = <T = unknown>(advanceId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteStaffExpenseAdvancesByAdvanceIdOp, [advanceId], params, undefined, signal);
export const deleteStaffExpenseAdvancesByAdvanceIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; params?: QueryParams }) => deleteStaffExpenseAdvancesByAdvanceId<T>(v.path[0], v.params),
});
export const getStaffFlags = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffFlagsOp, [], params, undefined, signal);
export const getStaffFlagsKey = (params?: QueryParams) => cacheKey(getStaffFlagsOp, [], params);
export const getStaffFlagsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffFlagsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffFlags<T>(params, signal),
});
export const patchStaffFlagsByFlagId = <T = unknown>(flagId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffFlagsByFlagIdOp, [flagId], undefined, body, signal);
export const patchStaffFlagsByFlagIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffFlagsByFlagId<T>(v.path[0], v.body),
});
export const putStaffHolidaysByDate = <T = unknown>(date: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putStaffHolidaysByDateOp, [date], undefined, body, signal);
export const putStaffHolidaysByDateMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putStaffHolidaysByDate<T>(v.path[0], v.body),
});
export const getStaffOpenShifts = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffOpenShiftsOp, [], params, undefined, signal);
export const getStaffOpenShiftsKey = (params?: QueryParams) => cacheKey(getStaffOpenShiftsOp, [], params);
export const getStaffOpenShiftsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffOpenShiftsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffOpenShifts<T>(params, signal),
});
export const postStaffOpenShifts = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffOpenShiftsOp, [], undefined, body, signal);
export const postStaffOpenShiftsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffOpenShifts<T>(v.body),
});
export const postStaffOpenShiftsByOpenShiftIdCancel = <T = unknown>(openShiftId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffOpenShiftsByOpenShiftIdCancelOp, [openShiftId], undefined, undefined, signal);
export const postStaffOpenShiftsByOpenShiftIdCancelMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postStaffOpenShiftsByOpenShiftIdCancel<T>(v.path[0]),
});
export const patchStaffOpenShiftsByOpenShiftIdDecision = <T = unknown>(openShiftId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffOpenShiftsByOpenShiftIdDecisionOp, [openShiftId], undefined, body, signal);
export const patchStaffOpenShiftsByOpenShiftIdDecisionMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffOpenShiftsByOpenShiftIdDecision<T>(v.path[0], v.body),
});
export const getStaffPayrollAdvances = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffPayrollAdvancesOp, [], params, undefined, signal);
export const getStaffPayrollAdvancesKey = (params?: QueryParams) => cacheKey(getStaffPayrollAdvancesOp, [], params);
export const getStaffPayrollAdvancesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffPayrollAdvancesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPayrollAdvances<T>(params, signal),
});
export const deleteStaffPayrollBonusesByBonusId = <T = unknown>(bonusId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteStaffPayrollBonusesByBonusIdOp, [bonusId], undefined, undefined, signal);
export const deleteStaffPayrollBonusesByBonusIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffPayrollBonusesByBonusId<T>(v.path[0]),
});
export const getStaffPayrollCurrent = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffPayrollCurrentOp, [], undefined, undefined, signal);
export const getStaffPayrollCurrentKey = () => cacheKey(getStaffPayrollCurrentOp, [], undefined);
export const getStaffPayrollCurrentQuery = <T = unknown>() => ({
  queryKey: getStaffPayrollCurrentKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPayrollCurrent<T>(signal),
});
export const deleteStaffPayrollDeductionsByDeductionId = <T = unknown>(deductionId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteStaffPayrollDeductionsByDeductionIdOp, [deductionId], undefined, undefined, signal);
export const deleteStaffPayrollDeductionsByDeductionIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffPayrollDeductionsByDeductionId<T>(v.path[0]),
});
export const patchStaffPayrollDeductionsByDeductionIdOverride = <T = unknown>(deductionId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffPayrollDeductionsByDeductionIdOverrideOp, [deductionId], undefined, body, signal);
export const patchStaffPayrollDeductionsByDeductionIdOverrideMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffPayrollDeductionsByDeductionIdOverride<T>(v.path[0], v.body),
});
export const patchStaffPayrollDeductionsByDeductionIdUnwaive = <T = unknown>(deductionId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffPayrollDeductionsByDeductionIdUnwaiveOp, [deductionId], undefined, body, signal);
export const patchStaffPayrollDeductionsByDeductionIdUnwaiveMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffPayrollDeductionsByDeductionIdUnwaive<T>(v.path[0], v.body),
});
export const patchStaffPayrollDeductionsByDeductionIdWaive = <T = unknown>(deductionId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffPayrollDeductionsByDeductionIdWaiveOp, [deductionId], undefined, body, signal);
export const patchStaffPayrollDeductionsByDeductionIdWaiveMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffPayrollDeductionsByDeductionIdWaive<T>(v.path[0], v.body),
});
export const getStaffPayrollPeriodsByPeriodIdExportCsv = <T = unknown>(periodId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffPayrollPeriodsByPeriodIdExportCsvOp, [periodId], params, undefined, signal);
export const getStaffPayrollPeriodsByPeriodIdExportCsvKey = (periodId: PathArg, params?: QueryParams) => cacheKey(getStaffPayrollPeriodsByPeriodIdExportCsvOp, [periodId], params);
export const getStaffPayrollPeriodsByPeriodIdExportCsvQuery = <T = unknown>(periodId: PathArg, params?: QueryParams) => ({
  queryKey: getStaffPayrollPeriodsByPeriodIdExportCsvKey(periodId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPayrollPeriodsByPeriodIdExportCsv<T>(periodId, params, signal),
});
export const postStaffPayrollPeriodsByPeriodIdGenerate = <T = unknown>(periodId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffPayrollPeriodsByPeriodIdGenerateOp, [periodId], undefined, undefined, signal);
export const postStaffPayrollPeriodsByPeriodIdGenerateMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postStaffPayrollPeriodsByPeriodIdGenerate<T>(v.path[0]),
});
export const getStaffPayrollPeriodsByPeriodIdPayslips = <T = unknown>(periodId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffPayrollPeriodsByPeriodIdPayslipsOp, [periodId], undefined, undefined, signal);
export const getStaffPayrollPeriodsByPeriodIdPayslipsKey = (periodId: PathArg) => cacheKey(getStaffPayrollPeriodsByPeriodIdPayslipsOp, [periodId], undefined);
export const getStaffPayrollPeriodsByPeriodIdPayslipsQuery = <T = unknown>(periodId: PathArg) => ({
  queryKey: getStaffPayrollPeriodsByPeriodIdPayslipsKey(periodId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPayrollPeriodsByPeriodIdPayslips<T>(periodId, signal),
});
export const patchStaffPayrollPeriodsByPeriodIdPayslipsByEmployeeIdPaid = <T = unknown>(periodId: PathArg, employeeId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffPayrollPeriodsByPeriodIdPayslipsByEmployeeIdPaidOp, [periodId, employeeId], undefined, body, signal);
export const patchStaffPayrollPeriodsByPeriodIdPayslipsByEmployeeIdPaidMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg]; body: unknown }) => patchStaffPayrollPeriodsByPeriodIdPayslipsByEmployeeIdPaid<T>(v.path[0], v.path[1], v.body),
});
export const getStaffPayrollPeriodsByPeriodIdPreview = <T = unknown>(periodId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffPayrollPeriodsByPeriodIdPreviewOp, [periodId], undefined, undefined, signal);
export const getStaffPayrollPeriodsByPeriodIdPreviewKey = (periodId: PathArg) => cacheKey(getStaffPayrollPeriodsByPeriodIdPreviewOp, [periodId], undefined);
export const getStaffPayrollPeriodsByPeriodIdPreviewQuery = <T = unknown>(periodId: PathArg) => ({
  queryKey: getStaffPayrollPeriodsByPeriodIdPreviewKey(periodId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffPayrollPeriodsByPeriodIdPreview<T>(periodId, signal),
});
export const patchStaffPayrollPeriodsByPeriodIdStatus = <T = unknown>(periodId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffPayrollPeriodsByPeriodIdStatusOp, [periodId], undefined, body, signal);
export const patchStaffPayrollPeriodsByPeriodIdStatusMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffPayrollPeriodsByPeriodIdStatus<T>(v.path[0], v.body),
});
export const getStaffReportsAdvances = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffReportsAdvancesOp, [], params, undefined, signal);
export const getStaffReportsAdvancesKey = (params?: QueryParams) => cacheKey(getStaffReportsAdvancesOp, [], params);
export const getStaffReportsAdvancesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffReportsAdvancesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffReportsAdvances<T>(params, signal),
});
export const getStaffReportsLabourVsSales = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffReportsLabourVsSalesOp, [], params, undefined, signal);
export const getStaffReportsLabourVsSalesKey = (params?: QueryParams) => cacheKey(getStaffReportsLabourVsSalesOp, [], params);
export const getStaffReportsLabourVsSalesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffReportsLabourVsSalesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffReportsLabourVsSales<T>(params, signal),
});
export const getStaffReportsPayrollHistory = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffReportsPayrollHistoryOp, [], params, undefined, signal);
export const getStaffReportsPayrollHistoryKey = (params?: QueryParams) => cacheKey(getStaffReportsPayrollHistoryOp, [], params);
export const getStaffReportsPayrollHistoryQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffReportsPayrollHistoryKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffReportsPayrollHistory<T>(params, signal),
});
export const getStaffRequests = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffRequestsOp, [], params, undefined, signal);
export const getStaffRequestsKey = (params?: QueryParams) => cacheKey(getStaffRequestsOp, [], params);
export const getStaffRequestsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffRequestsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffRequests<T>(params, signal),
});
export const postStaffRequests = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffRequestsOp, [], undefined, body, signal);
export const postStaffRequestsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffRequests<T>(v.body),
});
export const patchStaffRequestsByRequestIdDecision = <T = unknown>(requestId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffRequestsByRequestIdDecisionOp, [requestId], undefined, body, signal);
export const patchStaffRequestsByRequestIdDecisionMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffRequestsByRequestIdDecision<T>(v.path[0], v.body),
});
export const getStaffRoster = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffRosterOp, [], params, undefined, signal);
export const getStaffRosterKey = (params?: QueryParams) => cacheKey(getStaffRosterOp, [], params);
export const getStaffRosterQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffRosterKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffRoster<T>(params, signal),
});
export const getStaffRosterCoverage = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffRosterCoverageOp, [], params, undefined, signal);
export const getStaffRosterCoverageKey = (params?: QueryParams) => cacheKey(getStaffRosterCoverageOp, [], params);
export const getStaffRosterCoverageQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffRosterCoverageKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffRosterCoverage<T>(params, signal),
});
export const putStaffRosterCoverage = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putStaffRosterCoverageOp, [], undefined, body, signal);
export const putStaffRosterCoverageMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putStaffRosterCoverage<T>(v.body),
});
export const getStaffRosterFairness = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffRosterFairnessOp, [], params, undefined, signal);
export const getStaffRosterFairnessKey = (params?: QueryParams) => cacheKey(getStaffRosterFairnessOp, [], params);
export const getStaffRosterFairnessQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffRosterFairnessKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffRosterFairness<T>(params, signal),
});
export const getStaffRosterFairnessAudits = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffRosterFairnessAuditsOp, [], undefined, undefined, signal);
export const getStaffRosterFairnessAuditsKey = () => cacheKey(getStaffRosterFairnessAuditsOp, [], undefined);
export const getStaffRosterFairnessAuditsQuery = <T = unknown>() => ({
  queryKey: getStaffRosterFairnessAuditsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffRosterFairnessAudits<T>(signal),
});
export const postStaffRosterPublish = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffRosterPublishOp, [], undefined, body, signal);
export const postStaffRosterPublishMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffRosterPublish<T>(v.body),
});
export const getStaffRosterSuggestions = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffRosterSuggestionsOp, [], params, undefined, signal);
export const getStaffRosterSuggestionsKey = (params?: QueryParams) => cacheKey(getStaffRosterSuggestionsOp, [], params);
export const getStaffRosterSuggestionsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffRosterSuggestionsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffRosterSuggestions<T>(params, signal),
});
export const postStaffRosterSuggestionsDecide = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffRosterSuggestionsDecideOp, [], undefined, body, signal);
export const postStaffRosterSuggestionsDecideMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffRosterSuggestionsDecide<T>(v.body),
});
export const getStaffSchedules = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffSchedulesOp, [], params, undefined, signal);
export const getStaffSchedulesKey = (params?: QueryParams) => cacheKey(getStaffSchedulesOp, [], params);
export const getStaffSchedulesQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffSchedulesKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffSchedules<T>(params, signal),
});
export const postStaffSchedules = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffSchedulesOp, [], undefined, body, signal);
export const postStaffSchedulesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffSchedules<T>(v.body),
});
export const putStaffSchedulesDays = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putStaffSchedulesDaysOp, [], undefined, body, signal);
export const putStaffSchedulesDaysMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putStaffSchedulesDays<T>(v.body),
});
export const deleteStaffSchedulesDays = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteStaffSchedulesDaysOp, [], params, undefined, signal);
export const deleteStaffSchedulesDaysMutation = <T = unknown>() => ({
  mutationFn: (v: { params?: QueryParams }) => deleteStaffSchedulesDays<T>(v.params),
});
export const postStaffSchedulesDaysMove = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffSchedulesDaysMoveOp, [], undefined, body, signal);
export const postStaffSchedulesDaysMoveMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffSchedulesDaysMove<T>(v.body),
});
export const putStaffSchedulesDaysTimes = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putStaffSchedulesDaysTimesOp, [], undefined, body, signal);
export const putStaffSchedulesDaysTimesMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => putStaffSchedulesDaysTimes<T>(v.body),
});
export const deleteStaffSchedulesByScheduleId = <T = unknown>(scheduleId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteStaffSchedulesByScheduleIdOp, [scheduleId], undefined, undefined, signal);
export const deleteStaffSchedulesByScheduleIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffSchedulesByScheduleId<T>(v.path[0]),
});
export const getStaffSwaps = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffSwapsOp, [], params, undefined, signal);
export const getStaffSwapsKey = (params?: QueryParams) => cacheKey(getStaffSwapsOp, [], params);
export const getStaffSwapsQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffSwapsKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffSwaps<T>(params, signal),
});
export const patchStaffSwapsBySwapIdDecision = <T = unknown>(swapId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffSwapsBySwapIdDecisionOp, [swapId], undefined, body, signal);
export const patchStaffSwapsBySwapIdDecisionMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffSwapsBySwapIdDecision<T>(v.path[0], v.body),
});
export const getStaffTeamPresence = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffTeamPresenceOp, [], params, undefined, signal);
export const getStaffTeamPresenceKey = (params?: QueryParams) => cacheKey(getStaffTeamPresenceOp, [], params);
export const getStaffTeamPresenceQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getStaffTeamPresenceKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffTeamPresence<T>(params, signal),
});
export const getStaffWorkShifts = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getStaffWorkShiftsOp, [], undefined, undefined, signal);
export const getStaffWorkShiftsKey = () => cacheKey(getStaffWorkShiftsOp, [], undefined);
export const getStaffWorkShiftsQuery = <T = unknown>() => ({
  queryKey: getStaffWorkShiftsKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStaffWorkShifts<T>(signal),
});
export const postStaffWorkShifts = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStaffWorkShiftsOp, [], undefined, body, signal);
export const postStaffWorkShiftsMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postStaffWorkShifts<T>(v.body),
});
export const patchStaffWorkShiftsByShiftId = <T = unknown>(shiftId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchStaffWorkShiftsByShiftIdOp, [shiftId], undefined, body, signal);
export const patchStaffWorkShiftsByShiftIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchStaffWorkShiftsByShiftId<T>(v.path[0], v.body),
});
export const deleteStaffWorkShiftsByShiftId = <T = unknown>(shiftId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteStaffWorkShiftsByShiftIdOp, [shiftId], undefined, undefined, signal);
export const deleteStaffWorkShiftsByShiftIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteStaffWorkShiftsByShiftId<T>(v.path[0]),
});
export const getStocktakesBranchesByBranchId = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getStocktakesBranchesByBranchIdOp, [branchId], undefined, undefined, signal);
export const getStocktakesBranchesByBranchIdKey = (branchId: PathArg) => cacheKey(getStocktakesBranchesByBranchIdOp, [branchId], undefined);
export const getStocktakesBranchesByBranchIdQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getStocktakesBranchesByBranchIdKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStocktakesBranchesByBranchId<T>(branchId, signal),
});
export const postStocktakesBranchesByBranchId = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postStocktakesBranchesByBranchIdOp, [branchId], undefined, body, signal);
export const postStocktakesBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postStocktakesBranchesByBranchId<T>(v.path[0], v.body),
});
export const getStocktakesByStocktakeId = <T = unknown>(stocktakeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getStocktakesByStocktakeIdOp, [stocktakeId], undefined, undefined, signal);
export const getStocktakesByStocktakeIdKey = (stocktakeId: PathArg) => cacheKey(getStocktakesByStocktakeIdOp, [stocktakeId], undefined);
export const getStocktakesByStocktakeIdQuery = <T = unknown>(stocktakeId: PathArg) => ({
  queryKey: getStocktakesByStocktakeIdKey(stocktakeId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStocktakesByStocktakeId<T>(stocktakeId, signal),
});
export const postStocktakesByStocktakeIdCancel = <T = unknown>(stocktakeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postStocktakesByStocktakeIdCancelOp, [stocktakeId], undefined, undefined, signal);
export const postStocktakesByStocktakeIdCancelMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postStocktakesByStocktakeIdCancel<T>(v.path[0]),
});
export const postStocktakesByStocktakeIdFinalize = <T = unknown>(stocktakeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(postStocktakesByStocktakeIdFinalizeOp, [stocktakeId], undefined, undefined, signal);
export const postStocktakesByStocktakeIdFinalizeMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => postStocktakesByStocktakeIdFinalize<T>(v.path[0]),
});
export const putStocktakesByStocktakeIdItems = <T = unknown>(stocktakeId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(putStocktakesByStocktakeIdItemsOp, [stocktakeId], undefined, body, signal);
export const putStocktakesByStocktakeIdItemsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => putStocktakesByStocktakeIdItems<T>(v.path[0], v.body),
});
export const getStocktakesByStocktakeIdVarianceReport = <T = unknown>(stocktakeId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getStocktakesByStocktakeIdVarianceReportOp, [stocktakeId], undefined, undefined, signal);
export const getStocktakesByStocktakeIdVarianceReportKey = (stocktakeId: PathArg) => cacheKey(getStocktakesByStocktakeIdVarianceReportOp, [stocktakeId], undefined);
export const getStocktakesByStocktakeIdVarianceReportQuery = <T = unknown>(stocktakeId: PathArg) => ({
  queryKey: getStocktakesByStocktakeIdVarianceReportKey(stocktakeId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getStocktakesByStocktakeIdVarianceReport<T>(stocktakeId, signal),
});
export const getTillsBranchesByBranchId = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getTillsBranchesByBranchIdOp, [branchId], params, undefined, signal);
export const getTillsBranchesByBranchIdKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getTillsBranchesByBranchIdOp, [branchId], params);
export const getTillsBranchesByBranchIdQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getTillsBranchesByBranchIdKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsBranchesByBranchId<T>(branchId, params, signal),
});
export const getTillsBranchesByBranchIdCurrent = <T = unknown>(branchId: PathArg, params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getTillsBranchesByBranchIdCurrentOp, [branchId], params, undefined, signal);
export const getTillsBranchesByBranchIdCurrentKey = (branchId: PathArg, params?: QueryParams) => cacheKey(getTillsBranchesByBranchIdCurrentOp, [branchId], params);
export const getTillsBranchesByBranchIdCurrentQuery = <T = unknown>(branchId: PathArg, params?: QueryParams) => ({
  queryKey: getTillsBranchesByBranchIdCurrentKey(branchId, params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsBranchesByBranchIdCurrent<T>(branchId, params, signal),
});
export const getTillsBranchesByBranchIdOpen = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getTillsBranchesByBranchIdOpenOp, [branchId], undefined, undefined, signal);
export const getTillsBranchesByBranchIdOpenKey = (branchId: PathArg) => cacheKey(getTillsBranchesByBranchIdOpenOp, [branchId], undefined);
export const getTillsBranchesByBranchIdOpenQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getTillsBranchesByBranchIdOpenKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsBranchesByBranchIdOpen<T>(branchId, signal),
});
export const postTillsBranchesByBranchIdOpen = <T = unknown>(branchId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postTillsBranchesByBranchIdOpenOp, [branchId], undefined, body, signal);
export const postTillsBranchesByBranchIdOpenMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postTillsBranchesByBranchIdOpen<T>(v.path[0], v.body),
});
export const getTillsBranchesByBranchIdOpenBillsNotice = <T = unknown>(branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getTillsBranchesByBranchIdOpenBillsNoticeOp, [branchId], undefined, undefined, signal);
export const getTillsBranchesByBranchIdOpenBillsNoticeKey = (branchId: PathArg) => cacheKey(getTillsBranchesByBranchIdOpenBillsNoticeOp, [branchId], undefined);
export const getTillsBranchesByBranchIdOpenBillsNoticeQuery = <T = unknown>(branchId: PathArg) => ({
  queryKey: getTillsBranchesByBranchIdOpenBillsNoticeKey(branchId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsBranchesByBranchIdOpenBillsNotice<T>(branchId, signal),
});
export const deleteTillsByTillId = <T = unknown>(tillId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteTillsByTillIdOp, [tillId], undefined, undefined, signal);
export const deleteTillsByTillIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteTillsByTillId<T>(v.path[0]),
});
export const postTillsByTillIdCashMovements = <T = unknown>(tillId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postTillsByTillIdCashMovementsOp, [tillId], undefined, body, signal);
export const postTillsByTillIdCashMovementsMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postTillsByTillIdCashMovements<T>(v.path[0], v.body),
});
export const postTillsByTillIdClose = <T = unknown>(tillId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postTillsByTillIdCloseOp, [tillId], undefined, body, signal);
export const postTillsByTillIdCloseMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postTillsByTillIdClose<T>(v.path[0], v.body),
});
export const getTillsByTillIdClosePreview = <T = unknown>(tillId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getTillsByTillIdClosePreviewOp, [tillId], undefined, undefined, signal);
export const getTillsByTillIdClosePreviewKey = (tillId: PathArg) => cacheKey(getTillsByTillIdClosePreviewOp, [tillId], undefined);
export const getTillsByTillIdClosePreviewQuery = <T = unknown>(tillId: PathArg) => ({
  queryKey: getTillsByTillIdClosePreviewKey(tillId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsByTillIdClosePreview<T>(tillId, signal),
});
export const postTillsByTillIdForceClose = <T = unknown>(tillId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postTillsByTillIdForceCloseOp, [tillId], undefined, body, signal);
export const postTillsByTillIdForceCloseMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postTillsByTillIdForceClose<T>(v.path[0], v.body),
});
export const getTillsByTillIdReport = <T = unknown>(tillId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getTillsByTillIdReportOp, [tillId], undefined, undefined, signal);
export const getTillsByTillIdReportKey = (tillId: PathArg) => cacheKey(getTillsByTillIdReportOp, [tillId], undefined);
export const getTillsByTillIdReportQuery = <T = unknown>(tillId: PathArg) => ({
  queryKey: getTillsByTillIdReportKey(tillId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsByTillIdReport<T>(tillId, signal),
});
export const getTillsByTillIdSpotViews = <T = unknown>(tillId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getTillsByTillIdSpotViewsOp, [tillId], undefined, undefined, signal);
export const getTillsByTillIdSpotViewsKey = (tillId: PathArg) => cacheKey(getTillsByTillIdSpotViewsOp, [tillId], undefined);
export const getTillsByTillIdSpotViewsQuery = <T = unknown>(tillId: PathArg) => ({
  queryKey: getTillsByTillIdSpotViewsKey(tillId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTillsByTillIdSpotViews<T>(tillId, signal),
});
export const getTimezones = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getTimezonesOp, [], undefined, undefined, signal);
export const getTimezonesKey = () => cacheKey(getTimezonesOp, [], undefined);
export const getTimezonesQuery = <T = unknown>() => ({
  queryKey: getTimezonesKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getTimezones<T>(signal),
});
export const postUploadsMenuItemsByItemId = <T = unknown>(itemId: PathArg, body: Record<string, unknown>, signal?: AbortSignal): Promise<T> =>
  call<T>(postUploadsMenuItemsByItemIdOp, [itemId], undefined, body, signal);
export const postUploadsMenuItemsByItemIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: Record<string, unknown> }) => postUploadsMenuItemsByItemId<T>(v.path[0], v.body),
});
export const getUsers = <T = unknown>(params?: QueryParams, signal?: AbortSignal): Promise<T> =>
  call<T>(getUsersOp, [], params, undefined, signal);
export const getUsersKey = (params?: QueryParams) => cacheKey(getUsersOp, [], params);
export const getUsersQuery = <T = unknown>(params?: QueryParams) => ({
  queryKey: getUsersKey(params),
  queryFn: ({ signal }: { signal: AbortSignal }) => getUsers<T>(params, signal),
});
export const postUsers = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postUsersOp, [], undefined, body, signal);
export const postUsersMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postUsers<T>(v.body),
});
export const getUsersPinSuggestion = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getUsersPinSuggestionOp, [], undefined, undefined, signal);
export const getUsersPinSuggestionKey = () => cacheKey(getUsersPinSuggestionOp, [], undefined);
export const getUsersPinSuggestionQuery = <T = unknown>() => ({
  queryKey: getUsersPinSuggestionKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getUsersPinSuggestion<T>(signal),
});
export const patchUsersByUserId = <T = unknown>(userId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(patchUsersByUserIdOp, [userId], undefined, body, signal);
export const patchUsersByUserIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => patchUsersByUserId<T>(v.path[0], v.body),
});
export const deleteUsersByUserId = <T = unknown>(userId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteUsersByUserIdOp, [userId], undefined, undefined, signal);
export const deleteUsersByUserIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg] }) => deleteUsersByUserId<T>(v.path[0]),
});
export const getUsersByUserIdBranches = <T = unknown>(userId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(getUsersByUserIdBranchesOp, [userId], undefined, undefined, signal);
export const getUsersByUserIdBranchesKey = (userId: PathArg) => cacheKey(getUsersByUserIdBranchesOp, [userId], undefined);
export const getUsersByUserIdBranchesQuery = <T = unknown>(userId: PathArg) => ({
  queryKey: getUsersByUserIdBranchesKey(userId),
  queryFn: ({ signal }: { signal: AbortSignal }) => getUsersByUserIdBranches<T>(userId, signal),
});
export const postUsersByUserIdBranches = <T = unknown>(userId: PathArg, body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postUsersByUserIdBranchesOp, [userId], undefined, body, signal);
export const postUsersByUserIdBranchesMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg]; body: unknown }) => postUsersByUserIdBranches<T>(v.path[0], v.body),
});
export const deleteUsersByUserIdBranchesByBranchId = <T = unknown>(userId: PathArg, branchId: PathArg, signal?: AbortSignal): Promise<T> =>
  call<T>(deleteUsersByUserIdBranchesByBranchIdOp, [userId, branchId], undefined, undefined, signal);
export const deleteUsersByUserIdBranchesByBranchIdMutation = <T = unknown>() => ({
  mutationFn: (v: { path: [PathArg, PathArg] }) => deleteUsersByUserIdBranchesByBranchId<T>(v.path[0], v.path[1]),
});
export const postWhatsappLogout = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(postWhatsappLogoutOp, [], undefined, undefined, signal);
export const postWhatsappLogoutMutation = <T = unknown>() => ({
  mutationFn: (_v?: void) => postWhatsappLogout<T>(),
});
export const postWhatsappPair = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(postWhatsappPairOp, [], undefined, undefined, signal);
export const postWhatsappPairMutation = <T = unknown>() => ({
  mutationFn: (_v?: void) => postWhatsappPair<T>(),
});
export const postWhatsappPause = <T = unknown>(body: unknown, signal?: AbortSignal): Promise<T> =>
  call<T>(postWhatsappPauseOp, [], undefined, body, signal);
export const postWhatsappPauseMutation = <T = unknown>() => ({
  mutationFn: (v: { body: unknown }) => postWhatsappPause<T>(v.body),
});
export const getWhatsappStatus = <T = unknown>(signal?: AbortSignal): Promise<T> =>
  call<T>(getWhatsappStatusOp, [], undefined, undefined, signal);
export const getWhatsappStatusKey = () => cacheKey(getWhatsappStatusOp, [], undefined);
export const getWhatsappStatusQuery = <T = unknown>() => ({
  queryKey: getWhatsappStatusKey(),
  queryFn: ({ signal }: { signal: AbortSignal }) => getWhatsappStatus<T>(signal),
});
